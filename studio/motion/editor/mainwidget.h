#pragma once

#include "editorbase.h"

#include <QElapsedTimer>
#include <QMap>
#include <QModelIndex>
#include <QTimer>

#include <functional>

class QPushButton;

namespace actions {

class ActionChannel;
class ActionEditor;
class ActionList;
class ActionPlayer;

// The multi-servo motion editor: the page list beside the step editor under a tool bar
// with the file commands, link, record and play. Angles the user turns go to the linked
// robot at most every 200 ms.
class MainWidget : public EditorBase
{
    Q_OBJECT
public:
    explicit MainWidget(QWidget *p_parent = nullptr);

    // The about box of the shell, opened from the "more" menu.
    static void setAboutDialog(std::function<void(QWidget *)> p_open);

    bool load(const QByteArray &p_bytes) override;
    void save(QByteArray &p_bytes) override;
    void clear() override;
    bool isModified() override { return m_modified; }

    ActionList *pageList() const { return m_pageList; }
    ActionEditor *stepEditor() const { return m_stepEditor; }
    ActionPlayer *player() const { return m_player; }
    QPushButton *button(const QString &p_objectName) const;

public slots:
    void currentPageChanged(int p_idx);
    void onFileNew();
    void onFileOpen();
    void onFileSave();
    void onFileSaveAs();
    void onDownload();
    void onLink();
    void onUnlink();
    void onPlay();
    void onRecord();
    void onAddPage(QString p_pageName);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void onEditorDataChanged();
    void onPlayerStarted();
    void onPlayerStoped();
    void onPlayerStepChanged(int p_page, int p_step);

private slots:
    void onServeRotateChanged(int serveId, int p_angle);
    void onDelaySetServeValue();

private:
    QWidget *createToolBar();
    void setAllServeEnable(bool p_on);
    void recordStep();
    void showLinkState(bool p_linked);

    ActionList *m_pageList;
    ActionEditor *m_stepEditor;
    bool m_modified = false;
    QPushButton *m_linkButton = nullptr;
    QPushButton *m_unlinkButton = nullptr;
    QPushButton *m_recordButton = nullptr;
    QPushButton *m_playButton = nullptr;
    ActionPlayer *m_player;
    QTimer m_delayTimer;
    QElapsedTimer m_sendClock;
    QMap<int, int> m_pendingAngles;
};

}  // namespace actions
