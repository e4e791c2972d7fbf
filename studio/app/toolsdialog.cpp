/*
 * A dialog of maintenance tools, each a button that runs its own short flow: rendering palette
 * blocks to pictures, converting images, sending a dance file or a servo id over HID, fetching
 * firmware and rolling project files back. setupUi() builds the widgets and connects the button
 * slots by object name. Dance downloads answer through the downloader's signals. The firmware
 * series runs as a chain, where each finished fetch takes the next id from a shared pending list.
 * File conversion and rollback work directly on the files the user picks.
 */
#include "toolsdialog.h"

#include "blockcatalog.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "downloadhid.h"
#include "hidcommuncation.h"
#include "jsonutil.h"
#include "notificationwidget.h"
#include "projectio.h"
#include "featurenotice.h"
#include "trtext.h"
#include "userfile.h"
#include "zvblock.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <QtDebug>

#include <memory>

// The firmware ids fetched by startFirmwareSeries(), in this order. Each goes to the fetch
// function exactly as written and becomes part of a file name, so the lower-case entry must keep
// its case. The list must not be empty, because the series takes its first element unchecked.
const QStringList ToolsDialog::toolsDeviceCodes = {
    QStringLiteral("DX4404"), QStringLiteral("DX4407"), QStringLiteral("DX4405"), QStringLiteral("DY4404"),
    QStringLiteral("DY4407"), QStringLiteral("PF4404"), QStringLiteral("PF4407"), QStringLiteral("rk104"),
    QStringLiteral("RK4400"), QStringLiteral("RK4404"), QStringLiteral("RK4407"), QStringLiteral("RK4405"),
    QStringLiteral("RK3404"), QStringLiteral("RK1407"), QStringLiteral("VD4404"), QStringLiteral("VD4407"),
    QStringLiteral("VD7404"), QStringLiteral("TN4404")};

namespace {

// Pictures to convert are read whole; none a pupil converts comes near this.
constexpr qint64 kMaxPictureFile = 64 * 1024 * 1024;

// The object name is what binds the button to its handler: "convertButton" is connected to
// on_convertButton_released(). Renaming one without the other leaves the button without an action.
QPushButton *addButton(QWidget *p_parent, QLayout *p_layout, const char *p_name, const QString &p_text)
{
    auto *button = new QPushButton(p_text, p_parent);
    button->setObjectName(QLatin1String(p_name));
    p_layout->addWidget(button);
    return button;
}

QStringList writableFormats()
{
    QStringList names;
    for (const QByteArray &format : QImageWriter::supportedImageFormats())
        names << QString::fromLatin1(format);
    return names;
}

// Swaps the last suffix and leaves earlier dots alone: "a/b.tar.png" with "bmp" loses its last
// three characters and becomes "a/b.tar.bmp". A name without a suffix, such as "a/b", gets a dot
// first and becomes "a/b.bmp".
QString pathWithSuffix(const QString &p_path, const QString &p_suffix)
{
    const QFileInfo info(p_path);
    const QString stem = p_path.left(p_path.size() - info.suffix().size());
    return (info.suffix().isEmpty() ? p_path + QLatin1Char('.') : stem) + p_suffix;
}

// What the render of one palette block needs: a scene holding the block stack.
QPixmap renderBlock(ZVBlockBase *p_block)
{
    QGraphicsScene scene;
    scene.addItem(p_block);
    const QRectF rect = p_block->stackSceneRect();
    // At least one pixel each way, since a pixmap of zero size is null and cannot be painted on.
    QPixmap pixmap(rect.size().toSize().expandedTo(QSize(1, 1)));
    // A new pixmap has undefined content, so it is cleared before the block is drawn over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stack may lie anywhere in the scene, so its rectangle is mapped to the picture's origin
    // at the same size.
    scene.render(&painter, QRectF(QPointF(0, 0), rect.size()), rect);
    return pixmap;
}

} // namespace

ToolsDialog::ToolsDialog(QWidget *p_parent)
    : QDialog(p_parent)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    setObjectName(QStringLiteral("ToolsDialog"));
    setStyleSheet(QStringLiteral("QDialog#ToolsDialog{border: 2px solid rgb(253,134,89);}"));
    // Creates the widgets that the rest of the constructor fills, so nothing below may move above
    // it.
    setupUi();
    m_spinBox->setValue(3);
    m_spinBox->setRange(1, 4);

    danceDownload = new DownloadHid(this);
    connect(danceDownload, &DownloadBase::connectCompleted, this, &ToolsDialog::onConnectCompleted);
    connect(danceDownload, &DownloadBase::downloadCompleted, this, &ToolsDialog::onDownloadCompleted);

    loadingMovie = new QMovie(QStringLiteral(":/loading.gif"), QByteArray(), this);
    m_loading->setMovie(loadingMovie);
    // Scaling the picture to the label and ignoring its size hint keep the animation from
    // dictating the row's height; setupUi() caps the width at 30.
    m_loading->setScaledContents(true);
    m_loading->setAlignment(Qt::AlignCenter);
    m_loading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_loading->hide();

    m_hotfixUrlEdit->setText(QStringLiteral("http://127.0.0.1:8960/com_zelvorine_tessera/"));
    const QStringList formats = writableFormats();
    m_outputImageType->addItems(formats);
    // Not editable, so the text handed to the image writer later is one of the formats it
    // reported.
    m_outputImageType->setEditable(false);
    m_svgOutputImageType->addItems(formats);
    m_svgOutputImageType->setEditable(false);
    m_progressBar->setValue(0);
    m_transVersion->setText(TRText::instance()->text(QStringLiteral("k_trans_version")));
    // The form's size is too short for its rows in every language: open tall enough that no
    // group is squeezed below what its rows need, measured with the style it is shown in.
    ensurePolished();
    resize(size().expandedTo(sizeHint()));
}

ToolsDialog::~ToolsDialog()
{
    // The HID object is shared by the process and may already be gone, hence the check. It is
    // closed even if it was open before the dialog appeared.
    if (hidCommuncation::instance())
        hidCommuncation::instance()->close();
}

void ToolsDialog::setupUi()
{
    setWindowTitle(tr("工具"));
    resize(582, 479);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    addButton(this, layout, "blockImage", tr("模块图片生成"));
    addButton(this, layout, "batterySetting", tr("电池设置"));

    auto *danceRow = new QHBoxLayout();
    danceRow->setObjectName(QStringLiteral("horizontalLayout"));
    m_spinBox = new QSpinBox(this);
    m_spinBox->setObjectName(QStringLiteral("spinBox"));
    danceRow->addWidget(m_spinBox);
    addButton(this, danceRow, "danceButton", tr("舞蹈文件"));
    m_loading = new QLabel(this);
    m_loading->setObjectName(QStringLiteral("loading"));
    m_loading->setMaximumWidth(30);
    danceRow->addWidget(m_loading);
    layout->addLayout(danceRow);
    addButton(this, layout, "pushButton", tr("下载文件"));

    auto *hotfixRow = new QHBoxLayout();
    hotfixRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_hotfixUrlEdit = new QLineEdit(this);
    m_hotfixUrlEdit->setObjectName(QStringLiteral("hotfixUrlEdit"));
    hotfixRow->addWidget(m_hotfixUrlEdit);
    addButton(this, hotfixRow, "pushButton_2", QStringLiteral("hotfix"));
    layout->addLayout(hotfixRow);

    auto *imageGroup = new QGroupBox(tr("图片格式转化"), this);
    imageGroup->setObjectName(QStringLiteral("groupBox"));
    imageGroup->setMinimumHeight(40);
    auto *imageLayout = new QVBoxLayout(imageGroup);
    auto *row3 = new QHBoxLayout();
    row3->addWidget(new QLabel(tr("转化图片格式到"), imageGroup));
    m_outputImageType = new QComboBox(imageGroup);
    m_outputImageType->setObjectName(QStringLiteral("outputImageType"));
    row3->addWidget(m_outputImageType);
    addButton(imageGroup, row3, "convertButton", tr("开始"));
    imageLayout->addLayout(row3);
    auto *row4 = new QHBoxLayout();
    row4->addWidget(new QLabel(tr("SVG格式转换"), imageGroup));
    m_svgOutputImageType = new QComboBox(imageGroup);
    m_svgOutputImageType->setObjectName(QStringLiteral("svg_outputImageType"));
    row4->addWidget(m_svgOutputImageType);
    auto *times = new QLabel(QStringLiteral("X"), imageGroup);
    times->setAlignment(Qt::AlignCenter);
    row4->addWidget(times);
    m_scaleSpinBox = new QSpinBox(imageGroup);
    m_scaleSpinBox->setObjectName(QStringLiteral("scaleSpinBox"));
    m_scaleSpinBox->setValue(10);
    row4->addWidget(m_scaleSpinBox);
    addButton(imageGroup, row4, "svg_convertButton", tr("开始"));
    imageLayout->addLayout(row4);
    layout->addWidget(imageGroup);

    auto *firmwareGroup = new QGroupBox(tr("固件打包"), this);
    firmwareGroup->setObjectName(QStringLiteral("groupBox_2"));
    auto *row5 = new QHBoxLayout(firmwareGroup);
    addButton(firmwareGroup, row5, "firmwareButton", tr("下载"));
    m_progressBar = new QProgressBar(firmwareGroup);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    row5->addWidget(m_progressBar);
    layout->addWidget(firmwareGroup);

    auto *servoGroup = new QGroupBox(tr("HID 设置舵机ID"), this);
    servoGroup->setObjectName(QStringLiteral("groupBox_21"));
    auto *row41 = new QHBoxLayout(servoGroup);
    row41->addWidget(new QLabel(tr("原ID："), servoGroup));
    m_originServeId = new QSpinBox(servoGroup);
    m_originServeId->setObjectName(QStringLiteral("originServeId_SpinBox"));
    // Both ids are limited to what fits in one byte, matching the masking in servoIdPayload().
    m_originServeId->setRange(0, 255);
    row41->addWidget(m_originServeId);
    row41->addWidget(new QLabel(tr("新ID"), servoGroup));
    m_newServeId = new QSpinBox(servoGroup);
    m_newServeId->setObjectName(QStringLiteral("newServeId_SpinBox"));
    m_newServeId->setRange(0, 255);
    row41->addWidget(m_newServeId);
    addButton(servoGroup, row41, "set_serveId_button", tr("设置"));
    layout->addWidget(servoGroup);

    auto *rollbackGroup = new QGroupBox(tr("文件版本回退(3->2)"), this);
    rollbackGroup->setObjectName(QStringLiteral("groupBox_3"));
    auto *row6 = new QHBoxLayout(rollbackGroup);
    addButton(rollbackGroup, row6, "withdrawButton", tr("开始"));
    layout->addWidget(rollbackGroup);

    auto *translationGroup = new QGroupBox(tr("语言翻译版本"), this);
    translationGroup->setObjectName(QStringLiteral("groupBox_4"));
    auto *row7 = new QHBoxLayout(translationGroup);
    m_transVersion = new QLabel(translationGroup);
    m_transVersion->setObjectName(QStringLiteral("trans_version"));
    m_transVersion->setMinimumHeight(20);
    row7->addWidget(m_transVersion);
    layout->addWidget(translationGroup);
    layout->addStretch();

    // Has to stay last: it searches the children that exist at this moment and connects each
    // on_<name>_<signal> slot to the child with that object name. A button added after this line,
    // or one without a matching name, would not be connected.
    QMetaObject::connectSlotsByName(this);
}

void ToolsDialog::toast(const QString &p_text, const QString &p_title)
{
    NotificationWidget::showMessage(p_title, p_text, 1);
}

// Replaces characters that cannot stand in a file name, giving each its own number so that
// different opcodes stay distinguishable: "a/b:c" becomes "a_2b_1c". The order of the pairs does
// not matter, as no replacement contains a character that is searched for.
QString ToolsDialog::safeFileName(const QString &p_name)
{
    static const QList<QPair<QString, QString>> replacements = {
        {QStringLiteral(":"), QStringLiteral("_1")}, {QStringLiteral("/"), QStringLiteral("_2")},
        {QStringLiteral("\\"), QStringLiteral("_3")}, {QStringLiteral("*"), QStringLiteral("_4")},
        {QStringLiteral("|"), QStringLiteral("_5")}, {QStringLiteral("<"), QStringLiteral("_6")},
        {QStringLiteral(">"), QStringLiteral("_7")}};
    QString name = p_name;
    for (const auto &pair : replacements)
        name.replace(pair.first, pair.second);
    return name;
}

// p_records must not be zero; the caller's loop runs for at least one record. The division is on
// integers, so a category counts once its last record is reached: with a step of 1000, category 2
// gives 2000 for records 1 to 9 of 10 and 3000 for record 10.
int ToolsDialog::blockImageProgress(int p_category, int p_record, int p_records, int p_step)
{
    return (p_category + p_record / p_records) * p_step;
}

void ToolsDialog::on_blockImage_released()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("选择图片保存路径"), QString(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    const QList<CommandList::Category> categories = CommandList::instance()->categories();
    // The folders are made up front, because saving a pixmap does not create missing ones.
    for (const CommandList::Category &category : categories)
        QDir(folder).mkpath(category.name);
    QProgressDialog progress(this);
    progress.setRange(0, 10000);
    progress.show();
    // An equal share of the 10000 range for each category, rounded down: 7 categories give 1428.
    // The check avoids dividing by zero when there are no categories.
    const int step = categories.isEmpty() ? 0 : 10000 / categories.size();
    for (int i = 0; i < categories.size() && !progress.wasCanceled(); ++i) {
        const CommandList::Category &category = categories.at(i);
        QList<BlockSpec> records;
        for (const QString &entry : category.blocks)
            records << BlockCatalog::specOf(entry);
        const int n = records.size();
        for (int d = 1; d <= n; ++d) {
            if (progress.wasCanceled())
                return;
            const BlockSpec &record = records.at(d - 1);
            // The opcode is the fourth field of a record, so shorter records have nothing to
            // render and just advance the progress.
            if (record.size() > 3) {
                std::unique_ptr<ZVBlock> block(ZVBlock::createByOpcode(record.at(3)));
                // An opcode for which no block can be created is skipped, and the run carries on.
                if (block) {
                    QPixmap pixmap = renderBlock(block.get());
                    if (block->scene())
                        block->scene()->removeItem(block.get());
                    // Named after the opcode, so a second record with the same opcode in the same
                    // category overwrites the first picture.
                    pixmap.save(QStringLiteral("%1/%2/%3.png")
                                    .arg(folder, category.name, safeFileName(record.at(3))));
                }
            }
            progress.setValue(blockImageProgress(i, d, n, step));
            // The loop runs on the GUI thread; without this the progress window would not repaint
            // and a click on Cancel would not be noticed. Pictures written before a cancel stay on
            // disk.
            QCoreApplication::processEvents();
        }
    }
    progress.hide();
}

void ToolsDialog::on_batterySetting_released()
{
    upgrade_commands::runBatteryDialog();
}

void ToolsDialog::on_danceButton_released()
{
    const QString path = QFileDialog::getOpenFileName(this);
    if (!path.isEmpty() && QFileInfo::exists(path))
        downloadDanceFile(path);
}

void ToolsDialog::on_pushButton_released()
{
    // Uses a fixed file beside the executable, unlike on_danceButton_released(), which asks for
    // one.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/dance.bin");
    if (QFileInfo::exists(path))
        downloadDanceFile(path);
    else
        toast(tr("舞蹈文件不存在"));
}

// Shared by both dance buttons. The result arrives later in onDownloadCompleted(), which also
// stops the animation started here.
void ToolsDialog::downloadDanceFile(const QString &p_path)
{
    m_loading->show();
    loadingMovie->start();
    danceDownload->setFile(QStringLiteral("dance"), p_path, 6, m_spinBox->value());
    // An open HID link can take the file straight away; otherwise the downloader is started, and
    // it reports on the connection through onConnectCompleted().
    if (hidCommuncation::instance() && hidCommuncation::instance()->isConnected())
        danceDownload->sendFile();
    else
        danceDownload->start();
}

void ToolsDialog::onConnectCompleted(bool p_success)
{
    if (!p_success)
        toast(tr("连接控制器失败"));
}

// Stops the animation for either outcome. After a failure the downloader is started again, without
// the user having to pick the file a second time.
void ToolsDialog::onDownloadCompleted(bool p_success)
{
    m_loading->hide();
    loadingMovie->stop();
    if (p_success) {
        toast(tr("舞蹈文件下载完成"));
    } else {
        toast(tr("舞蹈文件下载失败,正在重新连接"));
        danceDownload->start();
    }
}

void ToolsDialog::on_pushButton_2_released()
{
    upgrade_commands::runHotfixCheck(m_hotfixUrlEdit->text());
}

void ToolsDialog::on_convertButton_released()
{
    const QStringList files = QFileDialog::getOpenFileNames(this);
    const QString format = m_outputImageType->currentText();
    QStringList readable;
    for (const QByteArray &name : QImageReader::supportedImageFormats())
        readable << QString::fromLatin1(name);
    for (const QString &file : files) {
        // Qt lists its formats in lower case, so "PHOTO.PNG" has to be lowered to be recognised.
        const QString suffix = QFileInfo(file).suffix().toLower();
        QByteArray bytes;
        // Files with an unknown suffix, and those that cannot be read or exceed the size limit,
        // are passed over without a message so that the rest of the selection is still converted.
        if (!readable.contains(suffix) || UserFile::readAll(file, kMaxPictureFile, bytes) != UserFile::Status::Ok)
            continue;
        QImage image;
        // The first attempt detects the format from the content, which handles a picture with the
        // wrong suffix. The second names the format by suffix, for formats whose content does not
        // identify them.
        if (!image.loadFromData(bytes) && !image.loadFromData(bytes, suffix.toLatin1().constData()))
            continue;
        // The converted picture lands beside its source, with the suffix and the encoder both
        // taken from the chosen format.
        image.save(pathWithSuffix(file, format), format.toLatin1().constData());
    }
}

void ToolsDialog::on_svg_convertButton_released()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, QString(), QString(), QStringLiteral("(*.svg)"));
    const QString format = m_svgOutputImageType->currentText();
    const int scale = m_scaleSpinBox->value();
    for (const QString &file : files) {
        QByteArray bytes;
        if (UserFile::readAll(file, kMaxPictureFile, bytes) != UserFile::Status::Ok)
            continue;
        QSvgRenderer renderer(bytes);
        // The view box gives the drawing's own size, so a 24 by 24 drawing at scale 10 becomes 240
        // by 240 pixels. Scaling before rendering keeps the edges sharp, as the vectors are drawn
        // at the final size.
        const QSize size = renderer.viewBox().size() * scale;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), size));
        // Painting must be finished before the pixmap is saved, and the painter would otherwise
        // stay active until the end of the loop body.
        painter.end();
        pixmap.save(pathWithSuffix(file, format), format.toLatin1().constData());
    }
}

void ToolsDialog::on_firmwareButton_released()
{
    const QString dir = QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (dir.isEmpty())
        return;
    startFirmwareSeries(dir);
}

// Resets the state that the chain of fetches shares: the folder, the ids still to do and the bar.
// The first id is taken here, leaving 17 of the 18 pending, and onFwDownloadFinished() takes the
// others one by one.
void ToolsDialog::startFirmwareSeries(const QString &p_dir)
{
    firmwareDir = p_dir;
    pendingFirmwareIds = toolsDeviceCodes;
    m_progressBar->setRange(0, toolsDeviceCodes.size());
    m_progressBar->setValue(0);
    networkFWCheck(pendingFirmwareIds.takeFirst());
}

// Starts one fetch and returns without waiting for it. With no fetch function set, the user is
// told so and the chain ends here, before the progress bar has moved.
void ToolsDialog::networkFWCheck(const QString &p_id)
{
    if (p_id.isEmpty()) {
        qWarning() << "networkFWCheck firmwareId is empty";
        return;
    }
    if (!m_fetchFirmware) {
        FeatureNotice::notAvailable();
        return;
    }
    // Counts fetches begun, not finished: the first of 18 shows 1, and the last shows 18 while it
    // is still loading.
    m_progressBar->setValue(m_progressBar->value() + 1);
    // A working name without a version, since the version is known only when the fetch reports
    // back.
    const QString target = firmwareDir + QStringLiteral("/%1.bin").arg(p_id);
    m_fetchFirmware(
        p_id, target, this, [this, p_id, target](int p_code, const QString &p_message, const QString &p_version) {
            onFwDownloadFinished(p_id, target, p_code, p_message, p_version);
        });
}

// Gives the final path, or an empty string when the version is empty or holds a character outside
// the pattern. For folder "fw", id "RK4404" and version "1.2" the result is "fw/RK4404-v1.2.bin";
// a version such as "../x" is refused because of the slash.
QString ToolsDialog::firmwareTargetName(const QString &p_dir, const QString &p_id, const QString &p_version)
{
    // The version comes from the service and becomes part of a path; anchored to the
    // very end, since "$" alone lets a trailing line break through.
    static const QRegularExpression plain(QRegularExpression::anchoredPattern(QStringLiteral("[0-9A-Za-z._-]+")));
    if (!plain.match(p_version).hasMatch())
        return QString();
    return QStringLiteral("%1/%2-v%3.bin").arg(p_dir, p_id, p_version);
}

// Moves the fetched file to its versioned name and then starts the next id, so one fetch of the
// chain runs at a time. A failed fetch or a refused version returns early, and the remaining ids
// are not requested.
void ToolsDialog::onFwDownloadFinished(const QString &p_id, const QString &p_downloaded, int p_code,
                                       const QString &p_message, const QString &p_version)
{
    qDebug() << "onFwDownloadFinished " << p_id << p_code << p_message;
    if (p_code != 0)
        return;
    const QString target = firmwareTargetName(firmwareDir, p_id, p_version);
    if (target.isEmpty()) {
        qWarning() << "firmware version text refused" << p_id << p_version;
        return;
    }
    // QFile::rename() does not overwrite, so a file left by an earlier run with the same version
    // has to go first.
    QFile::remove(target);
    QFile::rename(p_downloaded, target);
    if (pendingFirmwareIds.isEmpty())
        toast(tr("固件下载完成"));
    else
        networkFWCheck(pendingFirmwareIds.takeFirst());
}

// Four bytes: two constants, then the old id and the new id. Changing id 1 to 5 gives 0C 00 01 05.
// The mask keeps the low byte, so 256 would become 0, but the spin boxes stop at 255.
QByteArray ToolsDialog::servoIdPayload(int p_oldId, int p_newId)
{
    QByteArray payload(4, '\0');
    payload[0] = char(0x0C);
    payload[1] = char(0x00);
    payload[2] = char(p_oldId & 0xFF);
    payload[3] = char(p_newId & 0xFF);
    return payload;
}

void ToolsDialog::on_set_serveId_button_released()
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (!hid) {
        FeatureNotice::notAvailable();
        return;
    }
    // An already open link is reused; opening is attempted only when none is connected.
    if (!hid->isConnected())
        hid->open();
    const QByteArray payload = servoIdPayload(m_originServeId->value(), m_newServeId->value());
    hid->sendCommand(reinterpret_cast<const unsigned char *>(payload.constData()), payload.size(), false, nullptr,
                     nullptr);
}

// Strips block ids in place, going down through every nested array. The first element tells the
// two shapes apart: an array means a list of blocks, anything else a block. For example, ["op",
// id, 5, [["x", id]]] becomes ["op", 5, [["x"]]]. An empty array is left as it is.
void ToolsDialog::downgradeBlock(QJsonArray &p_block)
{
    if (p_block.isEmpty())
        return;
    if (p_block.at(0).isString())
        qDebug() << "   " << p_block.at(0).toString();
    if (p_block.at(0).isArray()) {
        // A list of blocks.
        for (int i = 0; i < p_block.size(); ++i) {
            // toArray() yields a copy, so the changed element has to be stored back or the work
            // would be lost.
            QJsonArray element = p_block.at(i).toArray();
            downgradeBlock(element);
            p_block[i] = element;
        }
        return;
    }
    // A block: opcode, its own 32-digit id, then arguments and sub-stacks.
    if (p_block.size() >= 2 && p_block.at(1).toString().size() == 32)
        p_block.removeAt(1);
    // Starts behind the opcode; with the id already removed, index 1 is now the first argument.
    // Plain values are kept, and nested arrays are treated as blocks or lists in turn.
    for (int i = 1; i < p_block.size(); ++i) {
        if (!p_block.at(i).isArray())
            continue;
        QJsonArray element = p_block.at(i).toArray();
        downgradeBlock(element);
        p_block[i] = element;
    }
}

// Converts a version 3 project and writes the result to a new file beside it, leaving the source
// untouched. A missing path, a file that cannot be unpacked or any other version gives
// NotApplicable, with *p_target not set.
ToolsDialog::RollbackResult ToolsDialog::rollbackProject(const QString &p_path, QString *p_target)
{
    QByteArray program;
    QByteArray actions;
    if (p_path.isEmpty() || !QFileInfo::exists(p_path) || !ProjectIO::unzipProject(p_path, program, actions))
        return RollbackResult::NotApplicable;
    QJsonObject root = QJsonDocument::fromJson(program).object();
    // Going through a variant accepts the version both as the number 3 and as the string "3".
    if (!root.contains(QStringLiteral("Version")) || root.value(QStringLiteral("Version")).toVariant().toString() != QStringLiteral("3"))
        return RollbackResult::NotApplicable;

    QJsonArray scripts = root.value(QStringLiteral("Scripts")).toArray();
    for (int s = 0; s < scripts.size(); ++s) {
        QJsonArray script = scripts.at(s).toArray();
        // The blocks of a script are its third element; a shorter script has none and is kept as
        // it is.
        if (script.size() > 2) {
            QJsonArray blocks = script.at(2).toArray();
            for (int b = 0; b < blocks.size(); ++b) {
                QJsonArray block = blocks.at(b).toArray();
                downgradeBlock(block);
                blocks[b] = block;
            }
            script[2] = blocks;
        }
        scripts[s] = script;
    }
    root.insert(QStringLiteral("Scripts"), scripts);

    QJsonArray comments = root.value(QStringLiteral("scriptComments")).toArray();
    for (int c = 0; c < comments.size(); ++c) {
        QJsonArray comment = comments.at(c).toArray();
        // A comment carries its id in front, where a block has it second. The length check leaves
        // comments without an id alone.
        if (comment.size() >= 2 && comment.at(0).toString().size() == 32)
            comment.removeAt(0);
        comments[c] = comment;
    }
    // Guarded so that a project without this key does not gain an empty list.
    if (root.contains(QStringLiteral("scriptComments")))
        root.insert(QStringLiteral("scriptComments"), comments);
    // Marks the result as version 2, so running the rollback on it again gives NotApplicable.
    root.insert(QStringLiteral("Version"), QStringLiteral("2"));

    const QFileInfo info(p_path);
    const QString target =
        QStringLiteral("%1/%2-old.%3").arg(info.absolutePath(), info.baseName(), info.suffix());
    // Set before the existence check, because the caller names this path when it reports that the
    // file is already there.
    if (p_target)
        *p_target = target;
    // An earlier rollback result is never overwritten; the user has to move it away first.
    if (QFileInfo::exists(target))
        return RollbackResult::TargetExists;
    return jsonToFile(root, target) ? RollbackResult::Done : RollbackResult::WriteFailed;
}

void ToolsDialog::on_withdrawButton_released()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                      QStringLiteral("(*.%1)").arg(projectFileSuffix));
    QString target;
    switch (rollbackProject(path, &target)) {
    case RollbackResult::Done:
        toast(tr("项目文件版本回退完成"), QStringLiteral("✔"));
        break;
    case RollbackResult::TargetExists:
        toast(tr("文件已存在") + QStringLiteral(" (%1)").arg(QDir::toNativeSeparators(target)));
        break;
    case RollbackResult::WriteFailed:
        toast(tr("文件保存失败"));
        break;
    // Also reached when the file dialog is cancelled, since the empty path is not applicable, so
    // nothing is shown.
    case RollbackResult::NotApplicable:
        break;
    }
}
