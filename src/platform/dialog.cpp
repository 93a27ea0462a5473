// Templates, dialogs (modal and modeless), the form view and the main frame.
#include "platform/internal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <optional>
#include <strings.h>

namespace plat {

// ---------------------------------------------------------------------------------------
// Templates and dialog units

namespace {
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const {
        return strcasecmp(a.c_str(), b.c_str()) < 0;
    }
};
std::map<std::string, const DialogTemplate*, NoCaseLess>& templates() {
    static std::map<std::string, const DialogTemplate*, NoCaseLess> m;
    return m;
}
int mulDiv(int a, int b, int c) {
    long long p = static_cast<long long>(a) * b;
    long long q = p >= 0 ? (p * 2 + c) / (2LL * c) : -((-p * 2 + c) / (2LL * c));
    return static_cast<int>(q);
}
} // namespace

void registerTemplate(const DialogTemplate* t) {
    if (t && t->name) templates()[t->name] = t;
}

const DialogTemplate* findTemplate(const char* name) {
    if (!name) return nullptr;
    auto it = templates().find(name);
    return it == templates().end() ? nullptr : it->second;
}

int dluToPxX(int x) {
    return mulDiv(x, 7, 4);
}
int dluToPxY(int y) {
    return mulDiv(y, 13, 8);
}
Point dluToPx(Point p) {
    return {dluToPxX(p.x), dluToPxY(p.y)};
}
Rect dluToPx(const Rect& r) {
    return {dluToPxX(r.left), dluToPxY(r.top), dluToPxX(r.right), dluToPxY(r.bottom)};
}

// ---------------------------------------------------------------------------------------
// Paint and mouse of template windows and the frame's client

namespace {

struct PaintDc : Dc {
    PaintDc(QPainter* p, int w, int h, const QRect& clip) : Dc(p, w, h, 96) { (void)clip; }
};

void paintWindow(Window* win, QWidget* w, QPaintEvent* e) {
    if (!win || !win->isWindow()) return;
    QPainter p(w);
    p.setClipRegion(e->region());
    PaintDc dc(&p, w->width(), w->height(), e->rect());
    Message m;
    m.msg = Msg::Paint;
    m.dc = &dc;
    ++layer().paintDepth;
    win->send(m);
    --layer().paintDepth;
}

unsigned mouseKeys(QMouseEvent* e) {
    unsigned k = 0;
    if (e->buttons() & Qt::LeftButton) k |= MkLButton;
    if (e->buttons() & Qt::RightButton) k |= MkRButton;
    if (e->buttons() & Qt::MiddleButton) k |= MkMButton;
    if (e->modifiers() & Qt::ShiftModifier) k |= MkShift;
    if (e->modifiers() & Qt::ControlModifier) k |= MkControl;
    return k;
}

void mouseMessage(Window* win, Msg msg, QMouseEvent* e) {
    if (!win || !win->isWindow()) return;
    Message m;
    m.msg = msg;
    m.point = {static_cast<int>(e->position().x()), static_cast<int>(e->position().y())};
    m.keys = mouseKeys(e);
    win->send(m);
}

template <class Base> class SurfaceWidget : public Base {
  public:
    using Base::Base;

  protected:
    void paintEvent(QPaintEvent* e) override {
        Window* win = windowOf(this);
        if (auto* t = dynamic_cast<TemplateWindow*>(win)) requestColours(t);
        paintWindow(win, this, e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        mouseMessage(windowOf(this), e->button() == Qt::RightButton ? Msg::RButtonDown : Msg::LButtonDown, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        mouseMessage(windowOf(this), e->button() == Qt::RightButton ? Msg::RButtonUp : Msg::LButtonUp, e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) mouseMessage(windowOf(this), Msg::LButtonDblClk, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { mouseMessage(windowOf(this), Msg::MouseMove, e); }
};

class DialogWidget : public SurfaceWidget<QDialog> {
  public:
    DialogWidget(QWidget* parent, Qt::WindowFlags f) : SurfaceWidget<QDialog>(parent, f) {}
    void reject() override {} // Escape and the close box are the layer's
    void accept() override {}
};

class FormWidget : public SurfaceWidget<QWidget> {
  public:
    explicit FormWidget(QWidget* parent) : SurfaceWidget<QWidget>(parent) {}
};

class FrameWidget : public QMainWindow {
  public:
    FrameWidget(QWidget* parent, Qt::WindowFlags f) : QMainWindow(parent, f) {}
};

} // namespace

// ---------------------------------------------------------------------------------------
// Colour requests

void requestColours(Window* w) {
    if (!w || !w->isWindow() || !w->widget()) return;
    auto* c = dynamic_cast<Control*>(w);
    Window* container = c ? c->parent() : w;
    if (!container || !container->isWindow()) return;
    int kind = CtlColorDlg;
    if (c) {
        switch (c->kind()) {
        case ControlKind::Static:
            kind = CtlColorStatic;
            break;
        case ControlKind::Edit:
            kind = static_cast<EditCtl*>(c)->isReadOnly() || !c->isEnabled() ? CtlColorStatic : CtlColorEdit;
            break;
        case ControlKind::ListBox:
            kind = CtlColorListBox;
            break;
        case ControlKind::ComboBox:
            kind = CtlColorEdit;
            break;
        case ControlKind::Button:
            kind = static_cast<ButtonCtl*>(c)->isPushButton() || static_cast<ButtonCtl*>(c)->isOwnerDraw()
                       ? CtlColorBtn
                       : CtlColorStatic;
            break;
        }
    }
    RecordingDc dc;
    Message m;
    m.msg = Msg::CtlColor;
    m.dc = &dc;
    m.other = w;
    m.code = kind;
    container->send(m);
    if (!w->isWindow()) return;
    applyColours(w, kind, reinterpret_cast<Brush*>(m.result), dc);
}

void applyColours(Window* w, int, Brush* brush, const Dc& dc) {
    QWidget* q = w->widget();
    if (!q) return;
    auto* c = dynamic_cast<Control*>(w);
    // The platform's colours for the widget, then the answer over them.
    QPalette pal = QApplication::palette(q);
    bool fill = false;
    bool any = brush || dc.textColorWasSet() || (dc.bkColorWasSet() && dc.bkMode() == Opaque);
    std::optional<QColor> back;
    if (brush && !brush->isHollow())
        back = toQColor(brush->colour());
    else if (dc.bkColorWasSet() && dc.bkMode() == Opaque)
        back = toQColor(dc.bkColor());
    std::optional<QColor> text;
    if (dc.textColorWasSet()) text = toQColor(dc.textColor());
    auto setAll = [&](QPalette::ColorRole role, const QColor& col) {
        for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(g, role, col);
    };
    auto setText = [&](QPalette::ColorRole role, const QColor& col) {
        pal.setColor(QPalette::Active, role, col);
        pal.setColor(QPalette::Inactive, role, col);
    };
    if (any) {
        if (!c) {
            if (back) setAll(QPalette::Window, *back);
            fill = true;
        } else {
            switch (c->kind()) {
            case ControlKind::Static:
                if (back) setAll(QPalette::Window, *back);
                if (text) setText(QPalette::WindowText, *text);
                fill = back.has_value() && (c->style() & SsTypeMask) < SsBlackRect;
                break;
            case ControlKind::Edit:
            case ControlKind::ListBox:
            case ControlKind::ComboBox:
                if (back) {
                    setAll(QPalette::Base, *back);
                    setAll(QPalette::Window, *back);
                    setAll(QPalette::Button, *back);
                }
                if (text) {
                    setText(QPalette::Text, *text);
                    setText(QPalette::WindowText, *text);
                    setText(QPalette::ButtonText, *text);
                }
                break;
            case ControlKind::Button: {
                auto* b = static_cast<ButtonCtl*>(c);
                if (back) {
                    setAll(QPalette::Button, *back);
                    setAll(QPalette::Window, *back);
                }
                if (text) {
                    setText(QPalette::ButtonText, *text);
                    setText(QPalette::WindowText, *text);
                }
                fill = back.has_value() && !b->isPushButton() && !b->isOwnerDraw() &&
                       b->buttonType() != BsGroupBox;
                break;
            }
            }
        }
    } else if (c && c->kind() == ControlKind::Static && (c->style() & SsTypeMask) >= SsBlackRect &&
               (c->style() & SsTypeMask) <= SsWhiteFrame) {
        return; // the coloured rectangles keep their own colour
    }
    // Only a real change is applied: a paint asks again, and an unchanged answer must not
    // cause another paint.
    if (!(q->palette() == pal)) q->setPalette(pal);
    if (c && c->kind() == ControlKind::Static && (c->style() & SsTypeMask) >= SsBlackRect &&
        (c->style() & SsTypeMask) <= SsWhiteRect)
        fill = true;
    if (!c) fill = true;
    if (q->autoFillBackground() != fill) q->setAutoFillBackground(fill);
}

// ---------------------------------------------------------------------------------------
// TemplateWindow

TemplateWindow::~TemplateWindow() {
    if (isWindow() && !WindowAccess::destroying(this)) {
        // Deleted without destroy: unhook the controls' widgets before the widget goes.
        for (Control* c : order_)
            bindWidget(c->widget(), nullptr);
    }
    for (Control* c : order_)
        WindowAccess::kill(c);
    order_.clear();
    owned_.clear();
}

bool TemplateWindow::build(const char* name, Window* parent, bool topLevel, bool child) {
    initialize();
    templ_ = findTemplate(name);
    if (!templ_) return false;
    templateName_ = templ_->name;
    QWidget* w = nullptr;
    Window* owner = parent ? parent->topLevel() : nullptr;
    if (topLevel) {
        Qt::WindowFlags f = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        w = new DialogWidget(owner && owner->widget() ? owner->widget() : nullptr, f);
    } else {
        w = new FormWidget(parent && parent->widget() ? parent->widget() : nullptr);
    }
    (void)child;
    templFont_ = std::make_unique<Font>(templ_->fontFace && *templ_->fontFace ? templ_->fontFace : "Helv",
                                        -((std::max(templ_->fontPoints, 1) * 96 + 36) / 72));
    w->setFont(templFont_->qfont());
    Rect r = dluToPx(Rect{templ_->x, templ_->y, templ_->x + templ_->cx, templ_->y + templ_->cy});
    w->setFixedSize(r.width(), r.height());
    if (topLevel) {
        w->setWindowTitle(toQ(templ_->caption ? templ_->caption : ""));
        QPoint origin(0, 0);
        if (owner && owner->widget()) {
            QWidget* ow = owner->widget();
            if (auto* mw = qobject_cast<QMainWindow*>(ow); mw && mw->centralWidget())
                origin = mw->centralWidget()->mapToGlobal(QPoint(0, 0));
            else
                origin = ow->mapToGlobal(QPoint(0, 0));
        }
        w->move(origin + QPoint(r.left, r.top));
    }
    attachWidget(w, parent, topLevel);
    defaultId_ = IdOk;
    if (templ_->defaultId) {
        defaultId_ = templ_->defaultId;
    } else {
        for (int i = 0; i < templ_->controlCount; ++i) {
            const ControlTemplate& t = templ_->controls[i];
            if (t.kind == ControlKind::Button && (t.style & BsTypeMask) == BsDefPushButton) defaultId_ = t.id;
        }
    }
    for (int i = 0; i < templ_->controlCount; ++i) {
        const ControlTemplate& t = templ_->controls[i];
        std::unique_ptr<Control> c;
        switch (t.kind) {
        case ControlKind::Static:
            c = std::make_unique<StaticCtl>(t.id, t.style);
            break;
        case ControlKind::Edit:
            c = std::make_unique<EditCtl>(t.id, t.style);
            break;
        case ControlKind::ListBox:
            c = std::make_unique<ListBoxCtl>(t.id, t.style);
            break;
        case ControlKind::ComboBox:
            c = std::make_unique<ComboBoxCtl>(t.id, t.style);
            break;
        case ControlKind::Button:
            c = std::make_unique<ButtonCtl>(t.id, t.style);
            break;
        }
        makeControlWidget(c.get(), t, w);
        setControlFont(c.get(), nullptr);
        order_.push_back(c.get());
        owned_.push_back(std::move(c));
    }
    // A static without text that holds other controls whole is a panel they stand on (on
    // Windows they paint over it): it goes beneath every control, the group boxes too.
    for (int i = 0; i < templ_->controlCount; ++i) {
        const ControlTemplate& t = templ_->controls[i];
        QWidget* panel = order_[i]->widget();
        if (t.kind != ControlKind::Static || (t.text && *t.text) || !panel) continue;
        for (Control* other : order_) {
            if (other != order_[i] && other->widget() &&
                panel->geometry().contains(other->widget()->geometry())) {
                panel->lower();
                break;
            }
        }
    }
    return true;
}

Control* TemplateWindow::item(int id) const {
    for (Control* c : order_)
        if (c->id() == id) return c;
    return nullptr;
}
EditCtl* TemplateWindow::edit(int id) const {
    return dynamic_cast<EditCtl*>(item(id));
}
ListBoxCtl* TemplateWindow::listBox(int id) const {
    return dynamic_cast<ListBoxCtl*>(item(id));
}
ComboBoxCtl* TemplateWindow::comboBox(int id) const {
    return dynamic_cast<ComboBoxCtl*>(item(id));
}
ButtonCtl* TemplateWindow::button(int id) const {
    return dynamic_cast<ButtonCtl*>(item(id));
}
StaticCtl* TemplateWindow::staticText(int id) const {
    return dynamic_cast<StaticCtl*>(item(id));
}

bool TemplateWindow::setItemText(int id, const char* s) {
    Control* c = item(id);
    if (!c || !c->isWindow()) return false;
    c->setText(s ? s : "");
    return true;
}

int TemplateWindow::getItemText(int id, char* buffer, int cap) const {
    Control* c = item(id);
    if (!c) {
        if (buffer && cap > 0) buffer[0] = '\0';
        return 0;
    }
    return c->getText(buffer, cap);
}

std::string TemplateWindow::itemText(int id) const {
    Control* c = item(id);
    return c ? c->text() : std::string();
}

void TemplateWindow::refreshColours() {
    requestColours(this);
    for (Control* c : order_)
        requestColours(c);
}

Control* TemplateWindow::focusControl() const {
    return WindowAccess::lastFocus(const_cast<TemplateWindow*>(this));
}

Control* TemplateWindow::firstTabStop() const {
    for (Control* c : order_) {
        if (!c->isWindow() || !(c->style() & WsTabStop)) continue;
        if (c->widget()->isHidden() || !c->isEnabled()) continue;
        if (c->kind() == ControlKind::Static) continue;
        return c;
    }
    return nullptr;
}

bool TemplateWindow::handleKey(int qtKey, unsigned mods, Control* focus) {
    if (qtKey == Qt::Key_Escape) {
        sendCommand(IdCancel, BnClicked);
        return true;
    }
    if (qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter) return false;
    if (auto* e = dynamic_cast<EditCtl*>(focus); e && e->isMultiLine()) {
        if (mods & MkControl) return false;       // a new line
        if (e->style() & EsWantReturn) return false; // the field takes Enter
    }
    if (auto* b = dynamic_cast<ButtonCtl*>(focus); b && b->isPushButton() && b->isEnabled()) {
        notifyParent(b, BnClicked);
        return true;
    }
    if (auto* cb = dynamic_cast<ComboBoxCtl*>(focus); cb && cb->droppedState()) return false;
    Control* def = item(defaultId_);
    if (def && !def->isEnabled()) return true; // a disabled default: Enter does nothing
    Message m;
    m.msg = Msg::Command;
    m.id = defaultId_;
    m.code = BnClicked;
    m.other = def;
    send(m);
    return true;
}

bool TemplateWindow::onMessage(Message& m) {
    switch (m.msg) {
    case Msg::SetFocus:
        // The focus passes on to the control that had it last, or the first tab stop.
        if (Control* c = focusControl(); c && c->isWindow() && !c->widget()->isHidden())
            focusTo(c);
        else if (Control* f = firstTabStop())
            focusTo(f);
        return true;
    case Msg::DrawItem:
        if (m.item && m.item->control && m.item->control->hook()) m.item->control->hook()->drawItem(*m.item);
        return true;
    case Msg::Private:
        m.result = 0;
        return true;
    default:
        return Window::onMessage(m);
    }
}

// ---------------------------------------------------------------------------------------
// Dialog

Dialog::Dialog(const char* templateName, Window* parent) : modal_(true), modalParent_(parent) {
    templateName_ = templateName ? templateName : "";
}

Dialog::Dialog() = default;

Dialog::~Dialog() {
    if (running_ && loop_) static_cast<QEventLoop*>(loop_)->quit();
}

int Dialog::doModal() {
    if (isWindow()) return -1;
    if (modalParent_ && !isLive(modalParent_)) modalParent_ = nullptr;
    if (!build(templateName_.c_str(), modalParent_, true, false)) return -1;
    Layer& L = layer();
    modal_ = true;
    running_ = true;
    endCode_ = IdCancel;
    Window* owner = parent() ? parent()->topLevel() : nullptr;
    if (owner) ++modalBlockCount(owner);
    Message create;
    create.msg = Msg::Create;
    send(create);
    if (running_ && isWindow()) {
        int r = onInitDialog();
        if (r && isWindow()) {
            if (Control* f = firstTabStop()) lastFocusOf(this) = f;
        }
    }
    if (running_ && isWindow()) {
        refreshColours();
        show(true);
    }
    if (running_ && isWindow()) {
        if (L.modalHook) {
            auto hook = L.modalHook;
            hook(*this);
        }
        if (running_ && isWindow() && !L.modalHook && headless()) {
            L.unansweredModals.push_back(templateName_);
            endDialog(IdCancel);
        } else if (running_ && isWindow() && headless()) {
            // The hook left the dialog running: under the offscreen platform nobody else can.
            L.unansweredModals.push_back(templateName_);
            endDialog(IdCancel);
        }
    }
    if (running_ && isWindow()) {
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    running_ = false;
    if (owner && isLive(owner)) --modalBlockCount(owner);
    // The end: the owner is re-activated, then the dialog and what it owns are destroyed.
    if (isWindow()) {
        bool ownsActive = L.active == this;
        for (Window* a = L.active; a && !ownsActive; a = a->parent() ? a->parent()->topLevel() : nullptr)
            if (a == this) ownsActive = true;
        if (ownsActive || !L.active) {
            {
                ++L.qtFocusGuard;
                if (widget()) widget()->hide();
                --L.qtFocusGuard;
            }
            Window* next = owner;
            while (next && (!next->isWindow() || !next->isVisible() || modalBlockCount(next) > 0))
                next = next->parent() ? next->parent()->topLevel() : nullptr;
            activate(next);
        }
        destroy();
    }
    return endCode_;
}

bool Dialog::create(const char* templateName, Window* parent) {
    if (isWindow()) return false;
    modal_ = false;
    templateName_ = templateName ? templateName : "";
    if (parent && !isLive(parent)) parent = nullptr;
    if (!build(templateName_.c_str(), parent, true, false)) return false;
    Message cm;
    cm.msg = Msg::Create;
    send(cm);
    if (!isWindow()) return false;
    int r = onInitDialog();
    if (!isWindow()) return false;
    if (r)
        if (Control* f = firstTabStop()) lastFocusOf(this) = f;
    refreshColours();
    if (dialogTemplate()->style & WsVisible) show(true);
    return true;
}

void Dialog::endDialog(int code) {
    endCode_ = code;
    if (modal_) {
        if (running_) {
            running_ = false;
            if (loop_) static_cast<QEventLoop*>(loop_)->quit();
        }
    } else {
        show(false);
    }
}

void Dialog::onOk() {
    if (modal_)
        endDialog(IdOk);
    else
        destroy();
}

void Dialog::onCancel() {
    if (modal_)
        endDialog(IdCancel);
    else
        destroy();
}

bool Dialog::onMessage(Message& m) {
    if (m.msg == Msg::Command && m.code == BnClicked) {
        if (m.id == IdOk) {
            onOk();
            return true;
        }
        if (m.id == IdCancel) {
            onCancel();
            return true;
        }
    }
    if (m.msg == Msg::Close) {
        Message c;
        c.msg = Msg::Command;
        c.id = IdCancel;
        c.code = BnClicked;
        c.other = item(IdCancel);
        send(c);
        return true;
    }
    return TemplateWindow::onMessage(m);
}

// ---------------------------------------------------------------------------------------
// FormView

FormView::FormView(const char* templateName) {
    templateName_ = templateName ? templateName : "";
}
FormView::~FormView() = default;

bool FormView::createView(Window* frameWindow) {
    auto* frame = dynamic_cast<Frame*>(frameWindow);
    if (!frame || !frame->isWindow() || isWindow()) return false;
    if (!build(templateName_.c_str(), frame, false, true)) return false;
    auto* mw = static_cast<QMainWindow*>(frame->widget());
    if (QWidget* old = mw->centralWidget()) {
        mw->takeCentralWidget();
        old->setParent(nullptr);
        if (!windowOf(old))
            old->deleteLater();
        else
            old->hide();
    }
    mw->setCentralWidget(widget());
    widget()->show();
    Message cm;
    cm.msg = Msg::Create;
    send(cm);
    refreshColours();
    return isWindow();
}

// ---------------------------------------------------------------------------------------
// Frame

Frame::Frame() = default;
Frame::~Frame() = default;

bool Frame::create(const char* caption, const char* iconName, const MenuBar* menu, Window* parent) {
    initialize();
    if (isWindow()) return false;
    Qt::WindowFlags f = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    auto* w = new FrameWidget(parent && parent->widget() ? parent->widget() : nullptr, f);
    w->setWindowTitle(toQ(caption ? caption : ""));
    Bitmap icon = loadIcon(iconName);
    if (!icon.isNull()) w->setWindowIcon(QIcon(QPixmap::fromImage(icon.image())));
    w->setFixedSize(400, 300);
    attachWidget(w, parent, true);
    if (Application* app = Application::instance(); app && !app->mainWindow()) app->setMainWindow(this);
    setMenu(menu);
    Message m;
    m.msg = Msg::Create;
    send(m);
    if (m.result == -1) {
        destroy();
        return false;
    }
    return isWindow();
}

bool Frame::setMenu(const MenuBar* menu) {
    if (!isWindow()) return false;
    auto* mw = static_cast<QMainWindow*>(widget());
    QMenuBar* bar = nullptr;
    if (menu) {
        bar = new QMenuBar(mw);
        for (int i = 0; i < menu->count; ++i) {
            const MenuPopup& p = menu->popups[i];
            QMenu* m = bar->addMenu(toQ(p.text ? p.text : ""));
            for (int k = 0; k < p.count; ++k) {
                const MenuItem& it = p.items[k];
                if (!it.text) {
                    m->addSeparator();
                    continue;
                }
                QAction* a = m->addAction(toQ(it.text));
                int id = it.id;
                QObject::connect(a, &QAction::triggered, mw, [this, id] {
                    if (isLive(this) && isWindow()) chooseMenuCommand(id);
                });
            }
        }
    }
    // setMenuBar deletes the bar it replaces.
    if (bar)
        mw->setMenuBar(bar);
    else if (QMenuBar* old = mw->menuBar())
        old->clear(), old->hide();
    menu_ = menu;
    if (Window* c = clientView()) fitClient(c);
    return true;
}

void Frame::fitClient(Window* client) {
    if (!isWindow() || !client || !client->widget()) return;
    auto* mw = static_cast<QMainWindow*>(widget());
    int barH = 0;
    if (menu_ && mw->menuBar() && !mw->menuBar()->isNativeMenuBar()) {
        // The bar's height for the frame's width (it may wrap), known before the frame is shown.
        QSize s = client->widget()->size();
        QMenuBar* bar = mw->menuBar();
        barH = bar->heightForWidth(s.width());
        if (barH <= 0) barH = bar->sizeHint().height();
    }
    QSize s = client->widget()->size();
    mw->setFixedSize(s.width(), s.height() + barH);
    if (QLayout* l = mw->layout()) l->activate();
}

Window* Frame::clientView() const {
    if (!isWindow()) return nullptr;
    auto* mw = static_cast<QMainWindow*>(widget());
    return windowOf(mw->centralWidget());
}

std::vector<std::string> Frame::menuTexts() const {
    std::vector<std::string> out;
    if (!menu_) return out;
    for (int i = 0; i < menu_->count; ++i) {
        const MenuPopup& p = menu_->popups[i];
        out.push_back(p.text ? p.text : "");
        for (int k = 0; k < p.count; ++k)
            out.push_back(p.items[k].text ? p.items[k].text : "-");
    }
    return out;
}

void Frame::chooseMenuCommand(int id) {
    if (!isWindow()) return;
    // Choosing from the menu activates the frame first.
    if (layer().active != this && isVisible() && modalBlockCount(this) == 0) activate(this, WaClickActive);
    Message m;
    m.msg = Msg::Command;
    m.id = id;
    m.code = BnClicked;
    send(m);
}

bool Frame::onMessage(Message& m) {
    if (m.msg == Msg::Private) {
        m.result = 0;
        return true;
    }
    return Window::onMessage(m);
}

} // namespace plat
