// Message boxes, strings, cursors and the pointer, file and print dialogs, links.
#include "base/files.h"
#include "platform/internal.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <map>

namespace plat {

// ---------------------------------------------------------------------------------------
// Message boxes

namespace {

int defaultAnswer(unsigned style) {
    switch (style & MbTypeMask) {
    case MbYesNo:
    case MbYesNoCancel:
        return (style & MbDefButton2) ? IdNo : (style & MbDefButton3) ? IdCancel : IdYes;
    case MbOkCancel:
        return (style & MbDefButton2) ? IdCancel : IdOk;
    default:
        return IdOk;
    }
}

// Qt makes Escape answer No in a Yes/No box; the layer's Yes/No boxes ignore Escape, so a key
// pressed by habit cannot answer a question.
class NoEscapeFilter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape;
    }
};

int showQtBox(Window* owner, const std::string& text, const std::string& title, unsigned style) {
    QMessageBox box(owner && owner->widget() ? owner->widget() : nullptr);
    box.setTextFormat(Qt::PlainText);
    box.setText(toQ(text));
    box.setWindowTitle(toQ(title));
    switch (style & MbIconMask) {
    case MbIconHand:
        box.setIcon(QMessageBox::Critical);
        break;
    case MbIconQuestion:
        box.setIcon(QMessageBox::Question);
        break;
    case MbIconExclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MbIconInformation:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    std::map<QAbstractButton*, int> ids;
    auto add = [&](QMessageBox::StandardButton b, int id) { ids[box.addButton(b)] = id; };
    NoEscapeFilter noEscape;
    switch (style & MbTypeMask) {
    case MbOkCancel:
        add(QMessageBox::Ok, IdOk);
        add(QMessageBox::Cancel, IdCancel);
        break;
    case MbYesNoCancel:
        add(QMessageBox::Yes, IdYes);
        add(QMessageBox::No, IdNo);
        add(QMessageBox::Cancel, IdCancel);
        break;
    case MbYesNo:
        add(QMessageBox::Yes, IdYes);
        add(QMessageBox::No, IdNo);
        box.installEventFilter(&noEscape);
        break;
    default:
        add(QMessageBox::Ok, IdOk);
        break;
    }
    int def = defaultAnswer(style);
    for (auto& [b, id] : ids) {
        if (id == def) box.setDefaultButton(static_cast<QPushButton*>(b));
        if (id == IdCancel || ((style & MbTypeMask) == MbOk)) box.setEscapeButton(b);
    }
    // At least as wide as the title bar needs to show the title: room for the title in the
    // window frame's (often bold) font and for the frame's icon and buttons beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(toQ(title)) * 5 / 4 + 128;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    auto it = ids.find(box.clickedButton());
    return it == ids.end() ? (((style & MbTypeMask) == MbYesNo) ? def : IdCancel) : it->second;
}

} // namespace

void deferMessageBox(Window* owner, const std::string& text, const std::string& title, unsigned style) {
    QTimer::singleShot(0, qApp, [owner, text, title, style] {
        messageBox(isLive(owner) && owner->isWindow() ? owner : nullptr, text.c_str(), title.c_str(), style);
    });
}

int messageBox(Window* owner, const char* text, const char* title, unsigned style) {
    initialize();
    Layer& L = layer();
    std::string t = text ? text : "", ti = title ? title : "";
    if (L.paintDepth > 0 || L.focusDepth > 0) {
        // Not inside a paint or a focus change: shown right after it.
        deferMessageBox(owner, t, ti, style);
        return IdOk;
    }
    testing::MessageBoxCall call{t, ti, style, owner, false};
    L.msgCalls.push_back(call);
    // The box becomes the active window; its owner is active again after it.
    Window* own = owner ? owner->topLevel() : L.active;
    Window* before = L.active;
    if (own) ++modalBlockCount(own);
    activate(nullptr);
    int result;
    if (L.msgResponder) {
        auto r = L.msgResponder;
        result = r(call);
    } else if (headless()) {
        result = defaultAnswer(style);
    } else {
        result = showQtBox(own, t, ti, style);
    }
    if (own && isLive(own)) --modalBlockCount(own);
    Window* back =
        before && isLive(before) && before->isWindow() ? before : (own && isLive(own) ? own : nullptr);
    if (back && back->isWindow() && back->isVisible() && modalBlockCount(back) == 0 && !L.active)
        activate(back);
    return result;
}

// ---------------------------------------------------------------------------------------
// Strings

namespace {
std::map<int, std::string>& strings() {
    static std::map<int, std::string> s;
    return s;
}
} // namespace

void setString(int id, const char* s) {
    strings()[id] = s ? s : "";
}
int loadString(int id, char* buffer, int cap) {
    auto it = strings().find(id);
    if (it == strings().end()) {
        if (buffer && cap > 0) buffer[0] = '\0';
        return 0;
    }
    return copyOut(it->second, buffer, cap);
}

// ---------------------------------------------------------------------------------------
// Cursor and pointer

void setCursor(CursorShape shape) {
    initialize();
    Layer& L = layer();
    if (shape == CursorShape::Wait) {
        if (L.waitCursors == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
        L.waitCursors = 1;
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        L.waitCursors = 0;
    }
}

CursorShape currentCursor() {
    return layer().waitCursors ? CursorShape::Wait : CursorShape::Arrow;
}

namespace {

// The window of ours under a screen point: the active window first, then the others,
// newest first; within it the deepest widget.
QWidget* widgetAtScreen(Point p) {
    Layer& L = layer();
    std::vector<Window*> order;
    if (L.active) order.push_back(L.active);
    for (auto it = L.topLevels.rbegin(); it != L.topLevels.rend(); ++it)
        if (*it != L.active) order.push_back(*it);
    for (Window* w : order) {
        if (!w->isWindow() || !w->isVisible() || !w->widget()) continue;
        QWidget* q = w->widget();
        QPoint local = q->mapFromGlobal(QPoint(p.x, p.y));
        if (!q->rect().contains(local)) continue;
        QWidget* c = q->childAt(local);
        return c ? c : q;
    }
    return nullptr;
}

} // namespace

void setCursorPos(int x, int y) {
    initialize();
    Layer& L = layer();
    L.cursor = {x, y};
    L.cursorKnown = true;
    // Offscreen, moving Qt's pointer makes moves of its own at odd times: only ours then.
    if (!headless()) QCursor::setPos(x, y);
    // The window under the new position gets its cursor-set message from the event loop.
    QTimer::singleShot(0, qApp, [x, y] {
        Point now = layer().cursor;
        if (now.x != x || now.y != y) return;
        QWidget* q = widgetAtScreen({x, y});
        Window* hit = q ? windowAt(q) : nullptr;
        if (!hit) return;
        Window* top = hit->topLevel();
        if (top && modalBlockCount(top) > 0) return;
        Message m;
        m.msg = Msg::SetCursor;
        m.other = hit;
        m.code = HtClient;
        m.arg = 0x200;
        hit->send(m);
    });
}

Point cursorPos() {
    Layer& L = layer();
    if (L.cursorKnown) return L.cursor;
    QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

bool isLeftButtonDown() {
    return layer().leftDown || (QApplication::mouseButtons() & Qt::LeftButton);
}

// ---------------------------------------------------------------------------------------
// Open-file dialog

namespace {

std::string toProgramPath(const QString& chosen) {
    QString rel = QDir::current().relativeFilePath(chosen);
    QString out = rel.startsWith(QLatin1String("..")) ? QDir::cleanPath(chosen) : rel;
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return fromQ(out);
}

QString qtFilter(const std::string& filter) {
    // "Text|pattern|Text|pattern|" becomes "Text (patterns);;...", the patterns case-insensitive
    // (both cases listed). The dialog shows the text alone (HideNameFilterDetails): a text that
    // names its pattern itself, as "PDB Files (*.PDB)", is not followed by the patterns again.
    QStringList parts = toQ(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        QStringList pats;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            QString q = p.trimmed();
            if (q == QLatin1String("*.*")) q = QStringLiteral("*");
            pats << q;
            if (q.toLower() != q) pats << q.toLower();
            if (q.toUpper() != q) pats << q.toUpper();
        }
        pats.removeDuplicates();
        out << QStringLiteral("%1 (%2)").arg(name, pats.join(QLatin1Char(' ')));
    }
    return out.join(QLatin1String(";;"));
}

} // namespace

void setUpFileDialog(QFileDialog& dlg, const std::string& filter) {
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    dlg.setOption(QFileDialog::HideNameFilterDetails, true);
    dlg.setNameFilters(qtFilter(filter).split(QLatin1String(";;")));
    dlg.setFileMode(QFileDialog::ExistingFile);
}

bool openFileDialog(Window* owner, const char* title, const char* filter, const char* initialDir, char* path,
                    int cap, std::string* hostFile) {
    initialize();
    Layer& L = layer();
    testing::FileDialogCall call{title ? title : "", filter ? filter : "", initialDir ? initialDir : ""};
    L.fileCalls.push_back(call);
    std::string chosen, chosenHost;
    QString selected; // the real dialog's choice, as Qt names the file
    Window* own = owner ? owner->topLevel() : L.active;
    Window* before = L.active;
    if (own) ++modalBlockCount(own);
    activate(nullptr);
    if (L.fileResponder) {
        auto r = L.fileResponder;
        chosen = r(call);
        if (!chosen.empty()) chosenHost = base::hostPath(chosen);
    } else if (L.fileSelection) {
        auto s = L.fileSelection;
        const std::string bytes = s(call);
        if (!bytes.empty()) selected = QFile::decodeName(QByteArray::fromStdString(bytes));
    } else if (!headless()) {
        QString dir =
            call.initialDir.empty() ? QDir::currentPath() : QString::fromStdString(base::hostPath(call.initialDir));
        QFileDialog dlg(own ? own->widget() : nullptr, toQ(call.title), dir);
        setUpFileDialog(dlg, call.filter);
        if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty())
            selected = dlg.selectedFiles().first();
    }
    if (!selected.isEmpty()) {
        selected = QDir::current().absoluteFilePath(selected);
        chosen = toProgramPath(selected);
        chosenHost = QFile::encodeName(selected).toStdString();
    }
    if (own && isLive(own)) --modalBlockCount(own);
    Window* back = before && isLive(before) && before->isWindow() ? before : nullptr;
    if (back && back->isVisible() && !L.active) activate(back);
    if (chosen.empty()) return false;
    copyOut(chosen, path, cap);
    if (hostFile) *hostFile = chosenHost;
    return true;
}

// ---------------------------------------------------------------------------------------
// Printing

namespace {

class PrinterDc : public Dc {
  public:
    PrinterDc(QPrinter* printer, int w, int h, int dpi) : Dc(nullptr, w, h, dpi), printer_(printer) {}
    void attach(QPainter* p) { setPainter(p); }
    // A page ended: the next drawing starts a new one (no empty page after the last).
    bool pagePending = false;

  protected:
    void beforeDraw() override {
        if (pagePending) {
            pagePending = false;
            printer_->newPage();
        }
    }

  private:
    QPrinter* printer_;
};

class PrinterJob : public PrintJob {
  public:
    explicit PrinterJob(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)),
          dc_(printer_.get(), printer_->width(), printer_->height(), printer_->resolution()) {}
    ~PrinterJob() override {
        if (painter_.isActive()) painter_.end();
    }
    Dc& dc() override { return dc_; }
    bool startDoc(const char* name) override {
        printer_->setDocName(toQ(name ? name : ""));
        if (!painter_.begin(printer_.get())) return false;
        dc_.attach(&painter_);
        return true;
    }
    bool endPage() override {
        dc_.pagePending = true;
        return true;
    }
    bool endDoc() override {
        dc_.attach(nullptr);
        return painter_.isActive() ? painter_.end() : false;
    }

  private:
    std::unique_ptr<QPrinter> printer_;
    PrinterDc dc_;
    QPainter painter_;
};

} // namespace

std::unique_ptr<PrintJob> pdfPrintJob(const char* hostPath, int dpi) {
    initialize();
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setResolution(dpi);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromLocal8Bit(hostPath));
    printer->setPageSize(QPageSize(QPageSize::A4));
    return std::make_unique<PrinterJob>(std::move(printer));
}

std::unique_ptr<PrintJob> printDialog(Window* owner) {
    initialize();
    Layer& L = layer();
    Window* own = owner ? owner->topLevel() : L.active;
    Window* before = L.active;
    if (own) ++modalBlockCount(own);
    activate(nullptr);
    std::unique_ptr<PrintJob> job;
    if (L.printResponder) {
        auto r = L.printResponder;
        job = r();
    } else if (!headless()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QPrintDialog dlg(printer.get(), own ? own->widget() : nullptr);
        if (dlg.exec() == QDialog::Accepted) job = std::make_unique<PrinterJob>(std::move(printer));
    }
    if (own && isLive(own)) --modalBlockCount(own);
    Window* back = before && isLive(before) && before->isWindow() ? before : nullptr;
    if (back && back->isVisible() && !L.active) activate(back);
    return job;
}

// ---------------------------------------------------------------------------------------
// Qt's translations

std::string useQtTranslations(const char* locale) {
    if (!QCoreApplication::instance()) return {};
    static QTranslator* installed = nullptr;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    const QLocale loc = locale ? QLocale(QString::fromLatin1(locale)) : QLocale::system();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    bool loaded = translator->load(loc, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    if (!loaded && loc.language() == QLocale::NorwegianBokmal)
        loaded = translator->load(QStringLiteral("qtbase_nn"), folder);
    if (!loaded) return {};
    const QString name = QFileInfo(translator->filePath()).completeBaseName(); // qtbase_nn
    installed = translator.release();
    QCoreApplication::installTranslator(installed);
    return name.mid(name.indexOf(QLatin1Char('_')) + 1).toStdString();
}

// ---------------------------------------------------------------------------------------
// Links

bool openLink(const char* url) {
    initialize();
    Layer& L = layer();
    std::string u = url ? url : "";
    L.links.push_back(u);
    if (L.linkRecorder) {
        L.linkRecorder(u);
        return true;
    }
    if (headless()) return true;
    return QDesktopServices::openUrl(QUrl(toQ(u)));
}

} // namespace plat
