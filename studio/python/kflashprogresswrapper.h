#pragma once

#include "kflashprogress.h"

#include <QObject>
#include <QString>

// What Python sees of KFlashProgress: a constructor, a destructor and the static
// method "callback", which forwards the progress to the registered listener.
class KFlashProgressWrapper : public QObject
{
    Q_OBJECT

public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void onProgress(int p_total, int p_iteration) = 0;
    };

    explicit KFlashProgressWrapper(QObject *p_parent = nullptr);

    static Listener *listener();
    static void setListener(Listener *p_listener);
    // The one wrapper of the process, created on first use and kept until exit.
    static KFlashProgressWrapper *shared();

public slots:
    KFlashProgress *new_KFlashProgress();
    void delete_KFlashProgress(KFlashProgress *p_object);
    void static_KFlashProgress_callback(const QString &p_fileTypeStr, int p_iteration, int p_total,
                                        const QString &p_suffix);
};
