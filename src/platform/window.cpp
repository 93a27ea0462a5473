// Windows, message dispatch, the application object, and the activation and focus models.
#include "platform/internal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace plat {

Layer& layer() {
    static Layer l;
    return l;
}

namespace {

std::unordered_set<const Window*>& liveWindows() {
    static std::unordered_set<const Window*> s;
    return s;
}

struct TopState {
    int blocked = 0;
};
std::unordered_map<const Window*, TopState>& topStates() {
    static std::unordered_map<const Window*, TopState> m;
    return m;
}
std::unordered_map<const Window*, Control*>& lastFocusMap() {
    static std::unordered_map<const Window*, Control*> m;
    return m;
}

const char* kBindProperty = "platWindow";

bool isBlocked(Window* top) {
    if (!top) return false;
    auto it = topStates().find(top);
    return it != topStates().end() && it->second.blocked > 0;
}

struct FocusGuard {
    FocusGuard() { ++layer().qtFocusGuard; }
    ~FocusGuard() { --layer().qtFocusGuard; }
};

} // namespace

bool isLive(const Window* w) {
    return w && liveWindows().count(w) != 0;
}

int& modalBlockCount(Window* top) {
    return topStates()[top].blocked;
}
Control*& lastFocusOf(Window* container) {
    return lastFocusMap()[container];
}

Control* WindowAccess::lastFocus(TemplateWindow* t) {
    auto it = lastFocusMap().find(t);
    return it == lastFocusMap().end() ? nullptr : it->second;
}

bool headless() {
    static int h = -1;
    if (h < 0) h = QGuiApplication::platformName() == QLatin1String("offscreen") ? 1 : 0;
    return h == 1;
}

void bindWidget(QWidget* w, Window* win) {
    if (w) w->setProperty(kBindProperty, QVariant::fromValue(reinterpret_cast<quintptr>(win)));
}

Window* windowOf(const QObject* o) {
    if (!o) return nullptr;
    QVariant v = o->property(kBindProperty);
    if (!v.isValid()) return nullptr;
    auto* w = reinterpret_cast<Window*>(v.value<quintptr>());
    return isLive(w) ? w : nullptr;
}

Window* windowAt(QWidget* w) {
    for (QWidget* q = w; q; q = q->parentWidget()) {
        if (Window* win = windowOf(q)) return win;
        if (q->isWindow() && !windowOf(q)) {
            // A popup of Qt's own (a combo's list) belongs to the widget that opened it; any
            // other window of Qt's own (a message box, a file dialog) is no window of ours.
            if (q->windowType() == Qt::Popup && q->parentWidget()) continue;
            return nullptr;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Window

Window::Window() {
    liveWindows().insert(this);
}

Window::~Window() {
    Layer& L = layer();
    if (alive_ && !destroying_) {
        // Deleted without destroy(): take the widget down quietly (no messages can reach a
        // half-destroyed object).
        alive_ = false;
        if (widget_) {
            // The widget may be inside one of its own event handlers: it goes from the loop.
            bindWidget(widget_, nullptr);
            widget_->hide();
            widget_->deleteLater();
        }
    }
    widget_ = nullptr;
    if (L.active == this) L.active = nullptr;
    if (L.focus == this) L.focus = nullptr;
    L.topLevels.erase(std::remove(L.topLevels.begin(), L.topLevels.end(), this), L.topLevels.end());
    for (auto& [k, v] : lastFocusMap())
        if (v == this) v = nullptr;
    lastFocusMap().erase(this);
    topStates().erase(this);
    if (parent_ && isLive(parent_)) {
        auto& c = parent_->children_;
        c.erase(std::remove(c.begin(), c.end(), this), c.end());
    }
    liveWindows().erase(this);
}

void Window::attachWidget(QWidget* w, Window* parent, bool topLevel) {
    widget_ = w;
    // A top-level window's parent is its owner: the top-level window of the one given.
    parent_ = topLevel && parent ? parent->topLevel() : parent;
    topLevel_ = topLevel;
    alive_ = true;
    destroying_ = false;
    bindWidget(w, this);
    if (w) w->setMouseTracking(true);
    if (topLevel)
        layer().topLevels.push_back(this);
    else if (parent && !dynamic_cast<Control*>(this))
        parent->children_.push_back(this);
}

Window* Window::topLevel() {
    Window* w = this;
    while (w && !w->topLevel_)
        w = w->parent_;
    return w;
}

std::vector<Window*> Window::ownedWindows() const {
    std::vector<Window*> out;
    for (Window* t : layer().topLevels)
        if (t != this && t->parent_ && t->parent_->topLevel() == this) out.push_back(t);
    return out;
}

namespace {

// The window to activate when `gone` stops being active: its owner, or the owner's owner...
Window* nextActive(Window* gone) {
    Window* c = gone->parent() ? gone->parent()->topLevel() : nullptr;
    while (c && (!c->isWindow() || WindowAccess::destroying(c) || !c->isVisible() || isBlocked(c)))
        c = c->parent() ? c->parent()->topLevel() : nullptr;
    return c;
}

bool contains(Window* outer, Window* inner) {
    for (Window* w = inner; w; w = w->parent())
        if (w == outer) return true;
    return false;
}

void sendDestroyTree(Window* w, std::vector<Window*>& order) {
    Message m;
    m.msg = Msg::Destroy;
    w->send(m);
    order.push_back(w);
    if (auto* t = dynamic_cast<TemplateWindow*>(w)) {
        for (Control* c : t->controls()) {
            Message cm;
            cm.msg = Msg::Destroy;
            c->send(cm);
        }
    }
}

} // namespace

void Window::destroy() {
    if (!alive_ || destroying_) return;
    destroying_ = true;
    Layer& L = layer();

    // Owned windows first, newest first, each depth first.
    if (topLevel_) {
        std::vector<Window*> owned = ownedWindows();
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
            if (isLive(*it)) (*it)->destroy();
    }
    // A modal run in progress ends.
    if (auto* d = dynamic_cast<Dialog*>(this); d && d->isModal()) WindowAccess::endIfRunning(d);

    // Hide; the owner takes over activation when this window was active.
    if (widget_) {
        FocusGuard g;
        widget_->hide();
    }
    if (topLevel_ && (L.active == this || (L.active && contains(this, L.active)))) activate(nextActive(this));
    if (L.focus && contains(this, L.focus)) L.focus = nullptr;

    // Destroy messages: this window first, then its children (child windows first, depth first).
    std::vector<Window*> order;
    sendDestroyTree(this, order);
    std::vector<Window*> kids = children_;
    for (Window* k : kids)
        if (isLive(k) && k->alive_) {
            k->destroying_ = true;
            sendDestroyTree(k, order);
        }

    // The widget tree goes later (the destroy usually comes from a click inside it).
    QWidget* w = widget_;
    if (auto* t = dynamic_cast<TemplateWindow*>(this))
        for (Control* c : t->controls()) {
            bindWidget(c->widget(), nullptr);
            WindowAccess::kill(c);
        }
    for (Window* k : kids)
        if (isLive(k)) {
            if (auto* t = dynamic_cast<TemplateWindow*>(k))
                for (Control* c : t->controls()) {
                    bindWidget(c->widget(), nullptr);
                    WindowAccess::kill(c);
                }
            bindWidget(k->widget_, nullptr);
            k->alive_ = false;
            k->widget_ = nullptr;
        }
    bindWidget(w, nullptr);
    alive_ = false;
    widget_ = nullptr;
    L.topLevels.erase(std::remove(L.topLevels.begin(), L.topLevels.end(), this), L.topLevels.end());
    if (w) {
        if (topLevel_)
            w->deleteLater();
        else {
            w->setParent(nullptr);
            w->deleteLater();
        }
    }
    Application* app = Application::instance();
    bool wasMain = app && app->mainWindow() == this;
    if (wasMain) app->setMainWindow(nullptr);

    // Post-destroy: children first, then this window (which may delete itself).
    for (Window* k : kids)
        if (isLive(k)) k->onPostDestroy();
    onPostDestroy();
    if (wasMain && app) app->quit(0);
}

// Visible: shown, and inside a shown window.
bool Window::isVisible() const {
    return widget_ && alive_ && widget_->isVisible();
}

void Window::show(bool visible) {
    if (!alive_ || destroying_ || !widget_) return;
    Layer& L = layer();
    if (visible) {
        {
            FocusGuard g;
            widget_->show();
        }
        if (topLevel_ && !isBlocked(this)) activate(this);
    } else {
        bool wasActive = topLevel_ && L.active == this;
        {
            FocusGuard g;
            widget_->hide();
        }
        if (wasActive) activate(nextActive(this));
    }
}

void Window::enable(bool enabled) {
    if (widget_) widget_->setEnabled(enabled);
}

bool Window::isEnabled() const {
    if (!widget_) return false;
    if (topLevel_ && isBlocked(const_cast<Window*>(this))) return false;
    return topLevel_ ? widget_->isEnabled() : widget_->isEnabledTo(widget_->parentWidget());
}

void Window::setFocus() {
    focusTo(this);
}

bool Window::isFocusControl() const {
    auto* c = dynamic_cast<const Control*>(this);
    if (!c || !parent_) return false;
    auto it = lastFocusMap().find(parent_);
    return it != lastFocusMap().end() && it->second == c;
}

Rect Window::clientRect() const {
    if (!widget_) return {};
    return {0, 0, widget_->width(), widget_->height()};
}

Rect Window::windowRect() const {
    if (!widget_) return {};
    QPoint tl = widget_->mapToGlobal(QPoint(0, 0));
    if (topLevel_) {
        QRect f = widget_->frameGeometry();
        return {f.left(), f.top(), f.left() + f.width(), f.top() + f.height()};
    }
    return {tl.x(), tl.y(), tl.x() + widget_->width(), tl.y() + widget_->height()};
}

void Window::moveWindow(const Rect& r) {
    if (!widget_) return;
    if (topLevel_) {
        widget_->move(r.left, r.top);
        widget_->setFixedSize(r.width(), r.height());
    } else {
        widget_->setGeometry(r.left, r.top, r.width(), r.height());
        if (auto* c = dynamic_cast<Control*>(this); c && c->kind() == ControlKind::ListBox)
            fitListHeight(c, r.height());
    }
}

Point Window::clientToScreen(Point p) const {
    if (!widget_) return p;
    QPoint g = widget_->mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

Point Window::screenToClient(Point p) const {
    if (!widget_) return p;
    QPoint l = widget_->mapFromGlobal(QPoint(p.x, p.y));
    return {l.x(), l.y()};
}

void Window::invalidate(bool) {
    if (widget_) widget_->update();
}

void Window::invalidateRect(const Rect& r, bool) {
    if (widget_) widget_->update(QRect(r.left, r.top, r.width(), r.height()));
}

// Paints what is invalid now (nothing when nothing is).
void Window::update() {
    if (widget_ && widget_->isVisible()) {
        QCoreApplication::sendPostedEvents(widget_, QEvent::UpdateRequest);
        if (QWidget* top = widget_->window(); top != widget_)
            QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
    }
}

std::intptr_t Window::sendPrivate(int code, std::intptr_t arg) {
    Message m;
    m.msg = Msg::Private;
    m.code = code;
    m.arg = arg;
    return send(m);
}

bool Window::sendCommand(int id, int code) {
    if (auto* c = dynamic_cast<Control*>(this)) {
        if (!c->parent()) return false;
        Message m;
        m.msg = Msg::Command;
        m.id = id;
        m.code = code;
        m.other = c;
        c->parent()->send(m);
        return true;
    }
    Message m;
    m.msg = Msg::Command;
    m.id = id;
    m.code = code;
    send(m);
    return true;
}

std::intptr_t Window::send(Message& m) {
    for (const MessageMap* map = messageMap(); map; map = map->base) {
        for (int i = 0; i < map->count; ++i) {
            const MapEntry& e = map->entries[i];
            if (e.msg != m.msg || !e.thunk) continue;
            if (m.msg == Msg::Command && (e.code != m.code || m.id < e.firstId || m.id > e.lastId)) continue;
            e.thunk(this, m, e.handler);
            return m.result;
        }
    }
    onMessage(m);
    return m.result;
}

bool Window::onMessage(Message& m) {
    switch (m.msg) {
    case Msg::Command:
        if (m.code == BnClicked && !dynamic_cast<Control*>(this)) {
            if (Application* app = Application::instance()) return app->onCommand(m.id);
        }
        return false;
    case Msg::SetCursor:
        // Offered to the parent, as the default processing does, until someone answers.
        if (!topLevel_ && parent_ && isLive(parent_)) {
            Message up = m;
            parent_->send(up);
            m.result = up.result;
            return true;
        }
        return false;
    case Msg::Close:
        destroy();
        return true;
    default:
        return false;
    }
}

void Window::setText(const char* cp1252) {
    if (!widget_) return;
    if (auto* c = dynamic_cast<Control*>(this))
        controlSetText(c, cp1252);
    else
        widget_->setWindowTitle(toQ(cp1252));
}

int Window::getText(char* buffer, int cap) const {
    return copyOut(text(), buffer, cap);
}

std::string Window::text() const {
    if (!widget_) return {};
    if (auto* c = dynamic_cast<const Control*>(this)) return controlText(c);
    return fromQ(widget_->windowTitle());
}

int Window::textLength() const {
    return static_cast<int>(text().size());
}

Window* activeWindow() {
    return layer().active;
}
Window* focusWindow() {
    return layer().focus;
}

// ---------------------------------------------------------------------------------------
// Activation and focus

namespace {

void sendFocusMessage(Window* w, Msg msg, Window* other) {
    if (!isLive(w) || !w->isWindow()) return;
    Layer& L = layer();
    ++L.focusDepth;
    Message m;
    m.msg = msg;
    m.other = other;
    w->send(m);
    if (auto* c = dynamic_cast<Control*>(w); c && isLive(c)) {
        bool set = msg == Msg::SetFocus;
        int code = -1;
        switch (c->kind()) {
        case ControlKind::Edit:
            code = set ? EnSetFocus : EnKillFocus;
            break;
        case ControlKind::ListBox:
            code = set ? LbnSetFocus : LbnKillFocus;
            break;
        case ControlKind::ComboBox:
            code = set ? CbnSetFocus : CbnKillFocus;
            break;
        case ControlKind::Button:
            if (c->style() & BsNotify) code = set ? BnSetFocus : BnKillFocus;
            // An owner-drawn button shows the focus with a rectangle of the layer's.
            if (static_cast<ButtonCtl*>(c)->isOwnerDraw() && c->widget()) c->widget()->update();
            break;
        default:
            break;
        }
        if (code >= 0 && c->isWindow()) notifyParent(c, code);
    }
    --L.focusDepth;
}

// Moves the focus to `t` inside the active window: kill-focus to the old, set-focus to the new.
void focusDirect(Window* t) {
    Layer& L = layer();
    if (L.focus == t) return;
    Window* old = L.focus;
    L.focus = t;
    if (auto* c = dynamic_cast<Control*>(t); c && c->parent()) lastFocusOf(c->parent()) = c;
    if (t && t->widget()) {
        FocusGuard g;
        t->widget()->setFocus(Qt::OtherFocusReason);
    }
    if (old && isLive(old)) sendFocusMessage(old, Msg::KillFocus, t);
    if (L.focus == t && t && isLive(t)) sendFocusMessage(t, Msg::SetFocus, old);
}

// The control a template window's focus returns to.
Control* focusControlOf(TemplateWindow* t) {
    Control* c = WindowAccess::lastFocus(t);
    if (c && isLive(c) && c->isWindow()) return c;
    return t->firstTabStop();
}

} // namespace

void activate(Window* w, int how) {
    Layer& L = layer();
    if (w && (!isLive(w) || !w->isWindow())) w = nullptr;
    if (w == L.active) return;
    Window* old = L.active;
    L.active = w;
    if (old && isLive(old) && old->isWindow()) {
        Message nc;
        nc.msg = Msg::NcActivate;
        nc.flag = false;
        nc.other = w;
        old->send(nc);
        Message a;
        a.msg = Msg::Activate;
        a.code = WaInactive;
        a.other = w;
        old->send(a);
    }
    if (L.active != w) return; // a handler moved the activation elsewhere
    if (!w) {
        // No window of ours is active (a message box): the focus leaves.
        if (Window* f = L.focus) {
            L.focus = nullptr;
            if (isLive(f)) sendFocusMessage(f, Msg::KillFocus, nullptr);
        }
        return;
    }
    Message nc;
    nc.msg = Msg::NcActivate;
    nc.flag = true;
    nc.other = old;
    w->send(nc);
    Message a;
    a.msg = Msg::Activate;
    a.code = how;
    a.other = old;
    w->send(a);
    if (L.active != w || !w->isWindow()) return;
    if (w->widget() && w->widget()->isVisible()) {
        FocusGuard g;
        QApplication::setActiveWindow(w->widget());
        // On a desktop the window system must give the window its keyboard input too.
        if (!headless()) w->widget()->activateWindow();
    }
    // The focus: a dialog's last focused control; any other window takes it itself.
    Window* target = w;
    if (auto* t = dynamic_cast<TemplateWindow*>(w))
        if (Control* c = focusControlOf(t)) target = c;
    focusDirect(target);
}

void focusTo(Window* t) {
    Layer& L = layer();
    if (!t || !isLive(t) || !t->isWindow() || WindowAccess::destroying(t)) return;
    Window* top = t->topLevel();
    auto* ctl = dynamic_cast<Control*>(t);
    if (ctl && ctl->parent()) lastFocusOf(ctl->parent()) = ctl;
    if (top && top != L.active) {
        if (!top->isVisible() || isBlocked(top)) return; // remembered for its activation
        if (ctl || t == top) {
            activate(top);
            if (!ctl || L.focus == t) return;
        } else {
            activate(top);
        }
    }
    focusDirect(t);
}

namespace {

// The window that takes the input of a blocked window: the modal dialog running for it, or
// the one running for that dialog in turn, and so on.
Window* modalFor(Window* top) {
    Layer& L = layer();
    for (int depth = 0; top && isBlocked(top) && depth < 64; ++depth) {
        Window* next = nullptr;
        for (auto it = L.topLevels.rbegin(); it != L.topLevels.rend() && !next; ++it) {
            auto* d = dynamic_cast<Dialog*>(*it);
            if (d && d != top && d->isModal() && WindowAccess::running(d) && d->isWindow() && d->isVisible() &&
                d->owner() == top)
                next = d;
        }
        if (!next) return top;
        top = next;
    }
    return top;
}

} // namespace

// A click on a window that a modal run blocks brings the modal window forward, active and
// with the focus where it was, so the user sees what holds the input; a message box of Qt's
// own that blocks it comes forward the same way.
void bringForwardFor(Window* blocked) {
    Layer& L = layer();
    Window* w = modalFor(blocked);
    QWidget* q = nullptr;
    if (w && w != blocked && !isBlocked(w)) {
        if (L.active != w) activate(w, WaClickActive);
        if (L.active != w || !w->widget()) return;
        q = w->widget();
    } else {
        q = QApplication::activeModalWidget();
        if (!q || windowOf(q)) return;
    }
    FocusGuard g;
    q->raise();
    QApplication::setActiveWindow(q);
    if (!headless()) q->activateWindow();
    if (Window* f = L.focus; f && w && f->topLevel() == w && f->widget()) f->widget()->setFocus(Qt::OtherFocusReason);
}

void notifyParent(Control* c, int code) {
    if (!c || !isLive(c) || !c->isWindow()) return;
    Window* p = c->parent();
    if (!p || !isLive(p) || !p->isWindow()) return;
    Message m;
    m.msg = Msg::Command;
    m.id = c->id();
    m.code = code;
    m.other = c;
    p->send(m);
}

// ---------------------------------------------------------------------------------------
// The event filter: user clicks activate, a blocked owner takes no input, moves give the
// cursor-set message, Enter and Escape go to the dialog, the close box is a message.

namespace {

bool deliverSetCursor(QWidget* target, int mouseMsg) {
    Window* hit = windowAt(target);
    if (!hit) return false;
    Window* top = hit->topLevel();
    if (isBlocked(top)) return false;
    Message m;
    m.msg = Msg::SetCursor;
    m.other = hit;
    m.code = HtClient;
    m.arg = mouseMsg;
    hit->send(m);
    return true;
}

// A click activates its window and gives a clicked control the focus; on a window that a
// modal run blocks it brings the modal window forward instead.
bool filterMouseButton(QObject* obj, QEvent* e) {
    Layer& L = layer();
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::LeftButton) L.leftDown = e->type() != QEvent::MouseButtonRelease;
    Window* win = windowAt(w);
    if (!win) return false;
    Window* top = win->topLevel();
    if (isBlocked(top)) {
        if (e->type() == QEvent::MouseButtonPress) bringForwardFor(top);
        return true;
    }
    if (e->type() != QEvent::MouseButtonRelease && top && top != L.active && top->isVisible())
        activate(top, WaClickActive);
    // A control clicked takes the focus before it handles the press, so the press already
    // finds it focused.
    if (e->type() == QEvent::MouseButtonPress && me->button() == Qt::LeftButton)
        if (auto* c = dynamic_cast<Control*>(win); c && c->isWindow() && c->widget() &&
                                                   (c->widget()->focusPolicy() & Qt::ClickFocus) &&
                                                   c->isEnabled() && L.focus != c)
            focusTo(c);
    return false;
}

// A move notes the cursor and gives the window under it the cursor-set message.
bool filterMouseMove(QObject* obj, QEvent* e) {
    Layer& L = layer();
    auto* w = qobject_cast<QWidget*>(obj);
    if (!w || !w->isWidgetType()) return false;
    auto* me = static_cast<QMouseEvent*>(e);
    L.cursor = {static_cast<int>(me->globalPosition().x()),
                static_cast<int>(me->globalPosition().y())};
    L.cursorKnown = true;
    // A move not taken by a child comes again to its parent: deliver it once, at the
    // deepest widget under the pointer.
    if (w->childAt(me->position().toPoint())) return false;
    Window* win = windowAt(w);
    if (win && isBlocked(win->topLevel())) return true;
    deliverSetCursor(w, 0x200);
    return false;
}

// The wheel and key releases reach no window that a modal run blocks.
bool filterBlockedInput(QObject* obj, QEvent*) {
    auto* w = qobject_cast<QWidget*>(obj);
    Window* win = w ? windowAt(w) : nullptr;
    return win && isBlocked(win->topLevel());
}

// Arrows move within a radio group; Enter and Escape go to the dialog.
bool filterKeyPress(QObject* obj, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(obj);
    Window* win = w ? windowAt(w) : nullptr;
    if (!win) return false;
    if (isBlocked(win->topLevel())) return true;
    auto* ke = static_cast<QKeyEvent*>(e);
    int k = ke->key();
    bool arrow = k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_Left || k == Qt::Key_Right;
    if (arrow) {
        auto* b = dynamic_cast<ButtonCtl*>(win);
        return b && moveInGroup(b, k == Qt::Key_Down || k == Qt::Key_Right);
    }
    if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Escape) return false;
    // A combo's open list takes its own keys.
    if (w->window() != win->topLevel()->widget() && !windowOf(w->window())) return false;
    auto* ctl = dynamic_cast<Control*>(win);
    TemplateWindow* t =
        ctl ? dynamic_cast<TemplateWindow*>(ctl->parent()) : dynamic_cast<TemplateWindow*>(win);
    if (!t) return false;
    unsigned mods = 0;
    if (ke->modifiers() & Qt::ControlModifier) mods |= MkControl;
    if (ke->modifiers() & Qt::ShiftModifier) mods |= MkShift;
    return t->handleKey(k, mods, ctl);
}

// The close box is a close message to the window.
bool filterClose(QObject* obj, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(obj);
    Window* win = w ? windowOf(w) : nullptr;
    if (!win || !win->isTopLevel()) return false;
    e->ignore();
    if (!isBlocked(win)) {
        Message m;
        m.msg = Msg::Close;
        win->send(m);
    }
    return true;
}

// A control asks its parent for its colours before it paints.
bool filterPaint(QObject* obj, QEvent*) {
    auto* w = qobject_cast<QWidget*>(obj);
    if (auto* c = dynamic_cast<Control*>(windowOf(w))) requestColours(c);
    return false;
}

// The desktop activated one of our windows (the user switched windows).
bool filterActivate(QObject* obj, QEvent*) {
    Layer& L = layer();
    if (L.qtFocusGuard) return false;
    auto* w = qobject_cast<QWidget*>(obj);
    Window* win = w ? windowOf(w) : nullptr;
    // A window that a modal run blocks passes the activation on to the modal window.
    if (win && win->isTopLevel() && win->isVisible() && isBlocked(win) && !headless())
        QTimer::singleShot(0, [win] {
            if (isLive(win) && win->isWindow() && isBlocked(win) &&
                QApplication::activeWindow() == win->widget())
                bringForwardFor(win);
        });
    if (win && win->isTopLevel() && win != L.active && win->isVisible() && !isBlocked(win) &&
        !headless())
        QTimer::singleShot(0, [win] {
            if (isLive(win) && win->isWindow() && win->isVisible() && !isBlocked(win) &&
                QApplication::activeWindow() == win->widget())
                activate(win);
        });
    return false;
}

class LayerFilter : public QObject {
  public:
    bool eventFilter(QObject* obj, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: return filterMouseButton(obj, e);
        case QEvent::MouseMove: return filterMouseMove(obj, e);
        case QEvent::Wheel:
        case QEvent::KeyRelease: return filterBlockedInput(obj, e);
        case QEvent::KeyPress: return filterKeyPress(obj, e);
        case QEvent::Close: return filterClose(obj, e);
        case QEvent::Paint: return filterPaint(obj, e);
        case QEvent::WindowActivate: return filterActivate(obj, e);
        default: return false;
        }
    }
};

void onQtFocusChanged(QWidget*, QWidget* now) {
    Layer& L = layer();
    if (L.qtFocusGuard || !now) return;
    Window* win = windowAt(now);
    auto* c = dynamic_cast<Control*>(win);
    if (!c || !c->isWindow()) return;
    if (c->topLevel() != L.active) return;
    if (L.focus != c) focusTo(c);
}

QPalette classicPalette() {
    QPalette p;
    QColor grey(192, 192, 192), white(255, 255, 255), black(0, 0, 0), dark(128, 128, 128);
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Window, grey);
        p.setColor(g, QPalette::Button, grey);
        p.setColor(g, QPalette::Base, white);
        p.setColor(g, QPalette::AlternateBase, white);
        p.setColor(g, QPalette::WindowText, g == QPalette::Disabled ? dark : black);
        p.setColor(g, QPalette::Text, g == QPalette::Disabled ? dark : black);
        p.setColor(g, QPalette::ButtonText, g == QPalette::Disabled ? dark : black);
        p.setColor(g, QPalette::Light, white);
        p.setColor(g, QPalette::Midlight, QColor(223, 223, 223));
        p.setColor(g, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(g, QPalette::Dark, dark);
        p.setColor(g, QPalette::Shadow, black);
        p.setColor(g, QPalette::Highlight, QColor(0, 0, 128));
        p.setColor(g, QPalette::HighlightedText, white);
        p.setColor(g, QPalette::ToolTipBase, QColor(255, 255, 225));
        p.setColor(g, QPalette::ToolTipText, black);
    }
    return p;
}

} // namespace

void initialize(int& argc, char** argv) {
    if (!QApplication::instance()) new QApplication(argc, argv);
    initialize();
}

void initialize() {
    static bool done = false;
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "atolyn";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // Qt takes the user's locale for everything; numbers in the program's texts and files
    // always use a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    if (done) return;
    done = true;
    QFont::insertSubstitution(QStringLiteral("Helv"), QStringLiteral("DejaVu Sans Condensed"));
    QFont::insertSubstitution(QStringLiteral("Fixedsys"), QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif"));
    if (QStyle* s = QStyleFactory::create(QStringLiteral("Windows"))) QApplication::setStyle(s);
    QApplication::setPalette(classicPalette());
    QApplication::setFont(qfontForTemplate("Helv", 8));
    QApplication::setDoubleClickInterval(QApplication::doubleClickInterval());
    static LayerFilter filter;
    qApp->installEventFilter(&filter);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &onQtFocusChanged);
}

QFont qfontForTemplate(const char* face, int points) {
    int px = points <= 0 ? 11 : (points * 96 + 36) / 72;
    Font f(face && *face ? face : "Helv", -px);
    return f.qfont();
}

// ---------------------------------------------------------------------------------------
// Application

namespace {
Application* g_application = nullptr;
bool g_loopRunning = false;
} // namespace

Application::Application() {
    g_application = this;
}
Application::~Application() {
    if (g_application == this) g_application = nullptr;
}
Application* Application::instance() {
    return g_application;
}
bool Application::onCommand(int) {
    return false;
}

int Application::run() {
    initialize();
    g_loopRunning = true;
    int r = QApplication::exec();
    g_loopRunning = false;
    return r;
}

void Application::quit(int code) {
    if (g_loopRunning) QCoreApplication::exit(code);
}

unsigned registerMessage(const char* name) {
    static std::map<std::string, unsigned> names;
    std::string key = name ? name : "";
    for (char& ch : key)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    auto it = names.find(key);
    if (it != names.end()) return it->second;
    unsigned id = 0xC000u + static_cast<unsigned>(names.size());
    names[key] = id;
    return id;
}

} // namespace plat
