// Message boxes, strings, cursors and the pointer, file and print dialogs, links.
#include "base/files.h"
#include "platform/internal.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLibraryInfo>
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

// A box's buttons, in the order they show: the Qt button, the answer it gives.
struct BoxButton {
    QMessageBox::StandardButton qt;
    int id;
};
std::vector<BoxButton> boxButtons(unsigned style) {
    switch (style & MbTypeMask) {
    case MbOkCancel:
        return {{QMessageBox::Ok, IdOk}, {QMessageBox::Cancel, IdCancel}};
    case MbYesNoCancel:
        return {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}, {QMessageBox::Cancel, IdCancel}};
    case MbYesNo:
        return {{QMessageBox::Yes, IdYes}, {QMessageBox::No, IdNo}};
    default:
        return {{QMessageBox::Ok, IdOk}};
    }
}

// The text of a box's button in a language, with its mnemonic mark. Set on the button
// itself: Qt's own button texts follow Qt's translations (or the desktop's theme), not the
// language of the box's text.
QString buttonText(int id, Language language) {
    const bool norwegian = language == Language::Norwegian;
    switch (id) {
    case IdYes:
        return norwegian ? QStringLiteral("&Ja") : QStringLiteral("&Yes");
    case IdNo:
        return norwegian ? QStringLiteral("&Nei") : QStringLiteral("&No");
    case IdCancel:
        return norwegian ? QStringLiteral("Avbryt") : QStringLiteral("Cancel");
    default:
        return QStringLiteral("OK");
    }
}

// Sets up the box the user sees and returns its buttons with their answers, in order.
std::vector<std::pair<QAbstractButton*, int>> setUpBox(QMessageBox& box, const std::string& text,
                                                       const std::string& title, unsigned style,
                                                       Language language, NoEscapeFilter& noEscape) {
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
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    const int def = defaultAnswer(style);
    for (const BoxButton& b : boxButtons(style)) {
        QPushButton* button = box.addButton(b.qt);
        button->setText(buttonText(b.id, language));
        buttons.emplace_back(button, b.id);
        if (b.id == def) box.setDefaultButton(button);
        if (b.id == IdCancel || ((style & MbTypeMask) == MbOk)) box.setEscapeButton(button);
    }
    if ((style & MbTypeMask) == MbYesNo) box.installEventFilter(&noEscape);
    // At least as wide as the title bar needs to show the title: room for the title in the
    // window frame's (often bold) font and for the frame's icon and buttons beside it.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        QFont titleFont = box.font();
        titleFont.setBold(true);
        const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(toQ(title)) * 5 / 4 + 128;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    return buttons;
}

int showBox(QMessageBox& box, const std::vector<std::pair<QAbstractButton*, int>>& buttons, Window* owner,
            unsigned style) {
    // The box gets its owner only now: the owner cannot go while the box is open, as it can
    // while a test answers it.
    box.setParent(owner && owner->widget() ? owner->widget() : nullptr, box.windowFlags());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    for (const auto& [button, id] : buttons)
        if (button == box.clickedButton()) return id;
    return ((style & MbTypeMask) == MbYesNo) ? defaultAnswer(style) : IdCancel;
}

} // namespace

void deferMessageBox(Window* owner, const std::string& text, const std::string& title, unsigned style,
                     Language language) {
    QTimer::singleShot(0, qApp, [owner, text, title, style, language] {
        messageBox(isLive(owner) && owner->isWindow() ? owner : nullptr, text.c_str(), title.c_str(), style,
                   language);
    });
}

int messageBox(Window* owner, const char* text, const char* title, unsigned style, Language textLanguage) {
    initialize();
    Layer& L = layer();
    std::string t = text ? text : "", ti = title ? title : "";
    if (L.paintDepth > 0 || L.focusDepth > 0) {
        // Not inside a paint or a focus change: shown right after it.
        deferMessageBox(owner, t, ti, style, textLanguage);
        return IdOk;
    }
    // The box is made also when a test answers it, so that the test sees what it would show.
    NoEscapeFilter noEscape;
    QMessageBox box;
    const auto buttons = setUpBox(box, t, ti, style, textLanguage, noEscape);
    testing::MessageBoxCall call{t, ti, style, owner, false, {}};
    for (const auto& b : buttons)
        call.buttons.push_back(fromQ(withoutMnemonic(b.first->text())));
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
        result = showBox(box, buttons, own, style);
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
        QString dir = call.initialDir.empty() ? QDir::currentPath()
                                              : QString::fromStdString(base::hostPath(call.initialDir));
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
// The program's language

namespace {
Language g_programLanguage = Language::English;
QTranslator* g_qtTranslator = nullptr; // Qt's translations in the program's language, when installed
} // namespace

bool setProgramLanguage(Language language) {
    initialize();
    if (language == g_programLanguage && (language == Language::English || g_qtTranslator)) return true;
    g_programLanguage = language;
    if (g_qtTranslator) {
        QCoreApplication::removeTranslator(g_qtTranslator);
        delete g_qtTranslator;
        g_qtTranslator = nullptr;
    }
    if (language == Language::English) return true; // Qt's own texts
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_nb"), folder) &&
        !translator->load(QStringLiteral("qtbase_nn"), folder))
        return false;
    g_qtTranslator = translator.release();
    QCoreApplication::installTranslator(g_qtTranslator);
    return true;
}

Language programLanguage() {
    return g_programLanguage;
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
