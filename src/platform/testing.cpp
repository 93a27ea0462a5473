// Test hooks and user actions through real Qt events.
#include "platform/internal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeView>

namespace plat::testing {

void reset() {
    Layer& L = layer();
    L.msgResponder = nullptr;
    L.msgCalls.clear();
    L.modalHook = nullptr;
    L.unansweredModals.clear();
    L.fileResponder = nullptr;
    L.fileSelection = nullptr;
    L.fileCalls.clear();
    L.printResponder = nullptr;
    L.linkRecorder = nullptr;
    L.links.clear();
}

void setMessageBoxResponder(std::function<int(const MessageBoxCall&)> r) {
    layer().msgResponder = std::move(r);
}
const std::vector<MessageBoxCall>& messageBoxes() {
    return layer().msgCalls;
}
void setModalHook(std::function<void(Dialog&)> h) {
    layer().modalHook = std::move(h);
}
const std::vector<std::string>& unansweredModals() {
    return layer().unansweredModals;
}
void setFileDialogResponder(std::function<std::string(const FileDialogCall&)> r) {
    layer().fileResponder = std::move(r);
}
void setFileDialogSelection(std::function<std::string(const FileDialogCall&)> s) {
    layer().fileSelection = std::move(s);
}
const std::vector<FileDialogCall>& fileDialogs() {
    return layer().fileCalls;
}
std::vector<std::string> fileDialogFilterItems(const char* filter) {
    QFileDialog dlg;
    setUpFileDialog(dlg, filter ? filter : "");
    std::vector<std::string> items;
    const auto* shown = dlg.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    const QStringList filters = dlg.nameFilters();
    for (int i = 0; shown && i < shown->count() && i < filters.size(); ++i) {
        const QString& f = filters[i];
        const QString patterns = f.mid(f.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
        items.push_back(fromQ(shown->itemText(i)) + "\t" + fromQ(patterns));
    }
    return items;
}
std::vector<std::string> fileDialogTexts() {
    QFileDialog dlg;
    setUpFileDialog(dlg, "");
    std::vector<std::string> texts;
    auto add = [&](const QString& text) {
        if (!text.isEmpty()) texts.push_back(withoutMnemonic(text).toStdString());
    };
    for (const QLabel* label : dlg.findChildren<QLabel*>())
        add(label->text());
    for (const QPushButton* button : dlg.findChildren<QPushButton*>())
        add(button->text());
    if (const auto* files = dlg.findChild<QTreeView*>(QStringLiteral("treeView")))
        for (int column = 0; files->model() && column < files->model()->columnCount(); ++column)
            add(files->model()->headerData(column, Qt::Horizontal).toString());
    return texts;
}
void setPrintResponder(std::function<std::unique_ptr<PrintJob>()> r) {
    layer().printResponder = std::move(r);
}
void setLinkRecorder(std::function<void(const std::string&)> r) {
    layer().linkRecorder = std::move(r);
}
const std::vector<std::string>& links() {
    return layer().links;
}

void pump() {
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---------------------------------------------------------------------------------------
// Image print job

namespace {
struct Pages {
    std::vector<Bitmap> pages;
    std::string name;
    bool ended = false;
};
Pages& pagesStore() {
    static Pages p;
    return p;
}
} // namespace

struct ImagePrintJob::Impl {
    int w, h, dpi;
    std::unique_ptr<ImageDc> dc;
};

ImagePrintJob::ImagePrintJob(int width, int height, int dpi) : impl_(std::make_unique<Impl>()) {
    impl_->w = width;
    impl_->h = height;
    impl_->dpi = dpi;
    impl_->dc = std::make_unique<ImageDc>(width, height, kWhite, width, dpi);
    pagesStore() = Pages{};
}
ImagePrintJob::~ImagePrintJob() = default;
Dc& ImagePrintJob::dc() {
    return *impl_->dc;
}
bool ImagePrintJob::startDoc(const char* name) {
    pagesStore().name = name ? name : "";
    return true;
}
bool ImagePrintJob::endPage() {
    pagesStore().pages.push_back(impl_->dc->bitmap());
    impl_->dc = std::make_unique<ImageDc>(impl_->w, impl_->h, kWhite, impl_->w, impl_->dpi);
    return true;
}
bool ImagePrintJob::endDoc() {
    pagesStore().ended = true;
    return true;
}
const std::vector<Bitmap>& ImagePrintJob::pages() {
    return pagesStore().pages;
}
const std::string& ImagePrintJob::docName() {
    return pagesStore().name;
}
bool ImagePrintJob::ended() {
    return pagesStore().ended;
}

// ---------------------------------------------------------------------------------------
// Mouse

namespace {

// The widget a press at p (client pixels of w) lands on, with the point in its coordinates.
QWidget* target(Window* w, Point p, QPoint* local) {
    QWidget* q = w ? w->widget() : nullptr;
    if (!q) return nullptr;
    QPoint pt(p.x, p.y);
    // A control that lets the mouse through (a static) passes the point to what lies beneath.
    QWidget* base = q;
    if (q->testAttribute(Qt::WA_TransparentForMouseEvents) && q->parentWidget()) {
        base = q->parentWidget();
        pt = q->mapTo(base, pt);
    }
    QWidget* c = base->childAt(pt);
    QWidget* t = c ? c : base;
    *local = t->mapFrom(base, pt);
    return t;
}

void sendMouse(QWidget* t, QEvent::Type type, QPoint local, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods = Qt::NoModifier) {
    if (!t) return;
    QPointer<QWidget> guard(t);
    QPointF global = t->mapToGlobal(QPointF(local));
    QMouseEvent e(type, QPointF(local), global, button, buttons, mods);
    QApplication::sendEvent(t, &e);
}

Point centre(Window* w) {
    Rect r = w->clientRect();
    return {r.width() / 2, r.height() / 2};
}

} // namespace

void mouseDown(Window* w, Point p, bool right) {
    QPoint l;
    QWidget* t = target(w, p, &l);
    Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    sendMouse(t, QEvent::MouseButtonPress, l, b, b);
}

void mouseUp(Window* w, Point p, bool right) {
    QPoint l;
    QWidget* t = target(w, p, &l);
    Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
    sendMouse(t, QEvent::MouseButtonRelease, l, b, Qt::NoButton);
}

void mouseMove(Window* w, Point p) {
    QPoint l;
    QWidget* t = target(w, p, &l);
    Qt::MouseButtons bs = layer().leftDown ? Qt::LeftButton : Qt::NoButton;
    sendMouse(t, QEvent::MouseMove, l, Qt::NoButton, bs);
}

void click(Window* w, Point p) {
    QPoint l;
    QWidget* t = target(w, p, &l);
    QPointer<QWidget> g(t);
    sendMouse(t, QEvent::MouseButtonPress, l, Qt::LeftButton, Qt::LeftButton);
    if (g) sendMouse(g, QEvent::MouseButtonRelease, l, Qt::LeftButton, Qt::NoButton);
    layer().leftDown = false;
}

void click(Window* w) {
    click(w, centre(w));
}

void doubleClick(Window* w) {
    Point p = centre(w);
    QPoint l;
    QWidget* t = target(w, p, &l);
    QPointer<QWidget> g(t);
    sendMouse(t, QEvent::MouseButtonPress, l, Qt::LeftButton, Qt::LeftButton);
    if (g) sendMouse(g, QEvent::MouseButtonRelease, l, Qt::LeftButton, Qt::NoButton);
    if (g) sendMouse(g, QEvent::MouseButtonDblClick, l, Qt::LeftButton, Qt::LeftButton);
    if (g) sendMouse(g, QEvent::MouseButtonRelease, l, Qt::LeftButton, Qt::NoButton);
    layer().leftDown = false;
}

namespace {
bool itemPoint(ListBoxCtl* list, int index, QWidget** vp, QPoint* p) {
    auto* l = list ? qobject_cast<QListWidget*>(list->widget()) : nullptr;
    if (!l || index < 0 || index >= l->count()) return false;
    l->scrollToItem(l->item(index));
    QRect r = l->visualItemRect(l->item(index));
    *vp = l->viewport();
    *p = r.center();
    return true;
}
} // namespace

void clickItem(ListBoxCtl* list, int index) {
    QWidget* vp;
    QPoint p;
    if (!itemPoint(list, index, &vp, &p)) return;
    QPointer<QWidget> g(vp);
    sendMouse(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    if (g) sendMouse(g, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    layer().leftDown = false;
}

void doubleClickItem(ListBoxCtl* list, int index) {
    QWidget* vp;
    QPoint p;
    if (!itemPoint(list, index, &vp, &p)) return;
    QPointer<QWidget> g(vp);
    sendMouse(vp, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    if (g) sendMouse(g, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    if (g) sendMouse(g, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    if (g) sendMouse(g, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    layer().leftDown = false;
}

void dropDown(ComboBoxCtl* combo) {
    auto* cb = combo ? qobject_cast<QComboBox*>(combo->widget()) : nullptr;
    if (!cb) return;
    // A click on the box activates its window and opens the list.
    Window* top = combo->topLevel();
    if (top && top != layer().active && top->isVisible() && modalBlockCount(top) == 0)
        activate(top, WaClickActive);
    if (top && modalBlockCount(top) > 0) return;
    if (combo->isEnabled()) focusTo(combo);
    cb->showPopup();
}

void chooseItem(ComboBoxCtl* combo, int index) {
    auto* cb = combo ? qobject_cast<QComboBox*>(combo->widget()) : nullptr;
    if (!cb || index < 0) return;
    // The list is opened first: a dialog may fill it when it drops down.
    dropDown(combo);
    if (!combo->isWindow()) return;
    if (index >= cb->count()) {
        cb->hidePopup();
        return;
    }
    // Picking from the open list: the entry becomes current, the list closes, the choice is told.
    {
        QSignalBlocker b(cb);
        cb->setCurrentIndex(index);
    }
    cb->hidePopup();
    emit cb->activated(index);
}

// ---------------------------------------------------------------------------------------
// Keys

namespace {

QWidget* keyTarget(Window* w) {
    if (!w) return nullptr;
    if (dynamic_cast<Control*>(w)) return w->widget();
    Layer& L = layer();
    if (L.focus && L.focus->topLevel() == w->topLevel() && L.focus->widget()) return L.focus->widget();
    if (auto* t = dynamic_cast<TemplateWindow*>(w))
        if (Control* c = t->focusControl(); c && c->widget()) return c->widget();
    return w->widget();
}

QWidget* inputWidget(QWidget* q) {
    if (auto* cb = qobject_cast<QComboBox*>(q); cb && cb->isEditable()) return cb->lineEdit();
    if (auto* a = qobject_cast<QAbstractScrollArea*>(q)) return a->viewport() ? q : q;
    return q;
}

void sendKey(QWidget* t, int key, Qt::KeyboardModifiers mods, const QString& text) {
    if (!t) return;
    QPointer<QWidget> g(t);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(t, &press);
    if (!g) return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(g, &release);
}

} // namespace

void key(Window* w, Key k, unsigned modifiers) {
    QWidget* t = inputWidget(keyTarget(w));
    // An open list (a combo's) takes the keys, as it takes the keyboard's.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QWidget* f = popup->focusWidget();
        if (!f) f = popup->findChild<QAbstractItemView*>();
        t = f ? f : popup;
    }
    Qt::KeyboardModifiers mods;
    if (modifiers & ModShift) mods |= Qt::ShiftModifier;
    if (modifiers & ModCtrl) mods |= Qt::ControlModifier;
    if (modifiers & ModAlt) mods |= Qt::AltModifier;
    int qk = 0;
    QString text;
    switch (k) {
    case Key::Enter:
        qk = Qt::Key_Return;
        text = QStringLiteral("\r");
        break;
    case Key::Escape:
        qk = Qt::Key_Escape;
        text = QString(QChar(27));
        break;
    case Key::Tab:
        qk = Qt::Key_Tab;
        text = QStringLiteral("\t");
        break;
    case Key::BackTab:
        qk = Qt::Key_Backtab;
        mods |= Qt::ShiftModifier;
        break;
    case Key::Up:
        qk = Qt::Key_Up;
        break;
    case Key::Down:
        qk = Qt::Key_Down;
        break;
    case Key::Left:
        qk = Qt::Key_Left;
        break;
    case Key::Right:
        qk = Qt::Key_Right;
        break;
    case Key::Home:
        qk = Qt::Key_Home;
        break;
    case Key::End:
        qk = Qt::Key_End;
        break;
    case Key::Delete:
        qk = Qt::Key_Delete;
        break;
    case Key::Backspace:
        qk = Qt::Key_Backspace;
        break;
    case Key::Space:
        qk = Qt::Key_Space;
        text = QStringLiteral(" ");
        break;
    case Key::F4:
        qk = Qt::Key_F4;
        break;
    }
    sendKey(t, qk, mods, text);
}

void type(Window* w, const char* cp1252) {
    if (!w) return;
    if (auto* c = dynamic_cast<Control*>(w)) {
        Window* top = c->topLevel();
        if (top && modalBlockCount(top) > 0) return;
        focusTo(c);
    }
    QWidget* t = inputWidget(keyTarget(w));
    QString s = toQ(cp1252 ? cp1252 : "");
    for (QChar ch : s) {
        int qk = ch.isLetter() ? static_cast<int>(ch.toUpper().unicode()) : static_cast<int>(ch.unicode());
        sendKey(t, qk, Qt::NoModifier, QString(ch));
    }
}

void closeBox(Window* w) {
    if (!w || !w->widget()) return;
    QCloseEvent e;
    QApplication::sendEvent(w->widget(), &e);
}

void movePointer(Window* w, Point p) {
    if (!w) return;
    Point s = w->clientToScreen(p);
    layer().cursor = s;
    layer().cursorKnown = true;
    mouseMove(w, p);
}

int firstVisibleChar(EditCtl* edit) {
    auto* e = edit ? qobject_cast<QLineEdit*>(edit->widget()) : nullptr;
    if (!e) return 0;
    QRect cr = e->contentsRect();
    return e->cursorPositionAt(QPoint(cr.left() + 3, cr.center().y()));
}

std::string shownText(StaticCtl* label) {
    auto* l = label ? qobject_cast<QLabel*>(label->widget()) : nullptr;
    return l ? l->text().toStdString() : std::string();
}

Bitmap grab(Window* w) {
    if (!w || !w->widget()) return Bitmap();
    return Bitmap(w->widget()->grab().toImage());
}

} // namespace plat::testing
