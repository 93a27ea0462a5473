// Controls: the Qt widgets behind them, their operations, and the notifications they send
// for the user's actions (never for the program's).
#include "platform/internal.h"

#include "base/chars.h"

#include <QAbstractButton>
#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace plat {

// ---------------------------------------------------------------------------------------
// Windows-1252 letter case and collation

namespace {

int sortKey(unsigned char c) {
    c = chars::foldCase(c);
    if (c == 0xE6) return 'z' + 1; // æ
    if (c == 0xF8) return 'z' + 2; // ø
    if (c == 0xE5) return 'z' + 3; // å
    if (c < 0x80) return c;
    return 0x100 + c;
}

} // namespace

bool equalNoCase(const std::string& a, const std::string& b) {
    return chars::equalsIgnoreCase(a, b);
}

bool startsNoCase(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && equalNoCase(s.substr(0, prefix.size()), prefix);
}

int collate(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        int ka = sortKey(static_cast<unsigned char>(a[i])), kb = sortKey(static_cast<unsigned char>(b[i]));
        if (ka != kb) return ka < kb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// ---------------------------------------------------------------------------------------
// Widgets

namespace {

constexpr int kBytesRole = Qt::UserRole + 1;

// Statics and buttons show "&" as a mnemonic mark: a single "&" disappears, "&&" is one "&".
QString withoutMnemonics(const QString& s) {
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

// Edit text: CR LF in, and out.
QString editIn(const char* cp1252) {
    QString s = toQ(cp1252);
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

class StaticWidget : public QLabel {
  public:
    explicit StaticWidget(QWidget* parent) : QLabel(parent) {}
};

class LineEditWidget : public QLineEdit {
  public:
    explicit LineEditWidget(QWidget* parent) : QLineEdit(parent) {}
};

class TextEditWidget : public QPlainTextEdit {
  public:
    explicit TextEditWidget(QWidget* parent) : QPlainTextEdit(parent) {}
    Control* ctl = nullptr;
    // One change notification per key or per text set, however many document steps it takes.
    int batch = 0;
    bool changed = false;
    void documentChanged() {
        if (batch)
            changed = true;
        else
            notifyParent(ctl, EnChange);
    }
    template <class F> void batched(F f) {
        ++batch;
        f();
        --batch;
        if (!batch && changed) {
            changed = false;
            notifyParent(ctl, EnChange);
        }
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        batched([&] {
            if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                (e->modifiers() & Qt::ControlModifier)) {
                if (!isReadOnly()) insertPlainText(QStringLiteral("\n"));
                return;
            }
            QPlainTextEdit::keyPressEvent(e);
        });
    }
};

class ListWidget : public QListWidget {
  public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {}
    Control* ctl = nullptr;

  protected:
    void mousePressEvent(QMouseEvent* e) override {
        QListWidget::mousePressEvent(e);
        if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) notifyParent(ctl, LbnSelChange);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QListWidget::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) notifyParent(ctl, LbnDblClk);
    }
    void keyPressEvent(QKeyEvent* e) override {
        int before = currentRow();
        auto sel = selectedItems();
        QListWidget::keyPressEvent(e);
        if (currentRow() != before || selectedItems() != sel) notifyParent(ctl, LbnSelChange);
    }
};

// The height of a list row: what Qt gives one line of text in the list's font. Every row
// gets it, so that the list can show a whole number of rows.
int listRowHeight(const QListWidget* l) {
    QStyleOptionViewItem o;
    o.initFrom(l);
    o.font = l->font();
    o.fontMetrics = QFontMetrics(l->font());
    o.features = QStyleOptionViewItem::HasDisplay;
    o.text = QStringLiteral("Xg");
    return std::max(1, l->style()->sizeFromContents(QStyle::CT_ItemViewItem, &o, QSize(), l).height());
}

class RowDelegate : public QStyledItemDelegate {
  public:
    explicit RowDelegate(QListWidget* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        QSize s = QStyledItemDelegate::sizeHint(o, i);
        s.setHeight(listRowHeight(list_));
        return s;
    }

  private:
    QListWidget* list_;
};

constexpr const char* kBoxHeight = "atolynBoxHeight";

// The entries of a combo box: each entry's Windows-1252 bytes and the text shown. Rows are
// held by pointer in one vector, so that an insert moves pointers only, the bytes are at hand
// for the sorted insert's binary search, and a long list empties at once (Qt's own item model
// looks up each entry's place as it deletes it).
class ComboModel : public QAbstractListModel {
  public:
    explicit ComboModel(QObject* parent) : QAbstractListModel(parent) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return rows_[static_cast<size_t>(index.row())]->text;
        return {};
    }
    const std::string& bytes(int row) const { return rows_[static_cast<size_t>(row)]->bytes; }
    void insert(int row, const std::string& bytes) {
        beginInsertRows(QModelIndex(), row, row);
        rows_.insert(rows_.begin() + row, std::make_unique<Entry>(Entry{bytes, toQ(bytes)}));
        endInsertRows();
    }
    void remove(int row) {
        beginRemoveRows(QModelIndex(), row, row);
        rows_.erase(rows_.begin() + row);
        endRemoveRows();
    }
    void clear() {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }
    // Adds entries at the end, or, when `sorted`, each where a sorted insert puts it (after the
    // entries that sort before it or equal to it, the earlier added first): one stable sort and
    // one merge, in one step for the views.
    void add(const std::vector<std::string>& entries, bool sorted) {
        std::vector<std::unique_ptr<Entry>> added;
        added.reserve(entries.size());
        for (const std::string& bytes : entries)
            added.push_back(std::make_unique<Entry>(Entry{bytes, toQ(bytes)}));
        auto before = [](const std::unique_ptr<Entry>& a, const std::unique_ptr<Entry>& b) {
            return collate(a->bytes, b->bytes) < 0;
        };
        beginResetModel();
        if (sorted) {
            std::stable_sort(added.begin(), added.end(), before);
            std::vector<std::unique_ptr<Entry>> all;
            all.reserve(rows_.size() + added.size());
            std::merge(std::make_move_iterator(rows_.begin()), std::make_move_iterator(rows_.end()),
                       std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()),
                       std::back_inserter(all), before);
            rows_ = std::move(all);
        } else {
            for (auto& e : added)
                rows_.push_back(std::move(e));
        }
        endResetModel();
    }

  private:
    struct Entry {
        std::string bytes;
        QString text;
    };
    std::vector<std::unique_ptr<Entry>> rows_;
};

class ComboWidget : public QComboBox {
  public:
    explicit ComboWidget(QWidget* parent) : QComboBox(parent), entries(new ComboModel(this)) { setModel(entries); }
    ComboModel* entries;
    Control* ctl = nullptr;
    void showPopup() override {
        notifyParent(ctl, CbnDropDown);
        if (isLive(ctl) && ctl->isWindow()) QComboBox::showPopup();
    }
};

class PushWidget : public QPushButton {
  public:
    explicit PushWidget(QWidget* parent) : QPushButton(parent) {
        setAutoDefault(false);
        setDefault(false);
    }
};

// Auto check boxes toggle on a click; plain ones leave the change to the program.
class CheckWidget : public QCheckBox {
  public:
    CheckWidget(QWidget* parent, bool automatic) : QCheckBox(parent), automatic_(automatic) {}

  protected:
    void nextCheckState() override {
        if (automatic_) QCheckBox::nextCheckState();
    }
    // The whole control rectangle is the button, not only the box and the text.
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }

  private:
    bool automatic_;
};

// Auto radio buttons check themselves on a click (the layer unchecks the group's others).
class RadioWidget : public QRadioButton {
  public:
    RadioWidget(QWidget* parent, bool automatic) : QRadioButton(parent), automatic_(automatic) {
        setAutoExclusive(false);
    }

  protected:
    void nextCheckState() override {
        if (automatic_) setChecked(true);
    }
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }

  private:
    bool automatic_;
};

class GroupWidget : public QGroupBox {
  public:
    explicit GroupWidget(QWidget* parent) : QGroupBox(parent) {}
};

// A focus rectangle: every other pixel of a rectangle 4 pixels inside the edge inverted, so
// that it shows on any picture (1 pixel inside on a button too small for that).
void drawFocusRect(QPainter& p, const QRect& all) {
    QRect r = all.adjusted(4, 4, -4, -4);
    if (r.width() < 2 || r.height() < 2) r = all.adjusted(1, 1, -1, -1);
    if (r.width() < 1 || r.height() < 1) return;
    QPolygon dots;
    auto dot = [&](int x, int y) {
        if ((x + y) % 2 == 0) dots << QPoint(x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.bottom() != r.top()) dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.right() != r.left()) dot(r.right(), y);
    }
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setPen(QPen(Qt::white, 0));
    p.drawPoints(dots);
}

// An owner-drawn button: each paint is a DrawItem to the container; a double click is a
// BnDoubleClicked of its own, not a second click.
class OwnerDrawWidget : public QAbstractButton {
  public:
    explicit OwnerDrawWidget(QWidget* parent) : QAbstractButton(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    Control* ctl = nullptr;
    bool suppressClick = false;

  protected:
    void paintEvent(QPaintEvent* e) override {
        (void)e;
        if (!isLive(ctl) || !ctl->isWindow() || !ctl->parent()) return;
        drawItem();
        // The keyboard focus shows as a dotted rectangle inside the button's edge.
        if (isLive(ctl) && ctl->isWindow() && layer().focus == ctl) {
            QPainter p(this);
            drawFocusRect(p, rect());
        }
    }
    void drawItem() {
        QPainter p(this);
        struct PaintDc : Dc {
            PaintDc(QPainter* q, int w, int h) : Dc(q, w, h, 96) {}
        } dc(&p, width(), height());
        DrawItemInfo info;
        info.ctlType = OdtButton;
        info.ctlId = ctl->id();
        info.itemId = 0;
        info.action = OdaDrawEntire;
        info.state = 0;
        if (isDown()) info.state |= OdsSelected;
        if (ctl->isFocusControl()) info.state |= OdsFocus;
        if (!isEnabled()) info.state |= OdsDisabled;
        info.control = ctl;
        info.dc = &dc;
        info.rcItem = {0, 0, width(), height()};
        Message m;
        m.msg = Msg::DrawItem;
        m.id = ctl->id();
        m.item = &info;
        m.other = ctl;
        ++layer().paintDepth;
        ctl->parent()->send(m);
        --layer().paintDepth;
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        suppressClick = true;
        setDown(true);
        notifyParent(ctl, BnDoubleClicked);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (suppressClick && e->button() == Qt::LeftButton) {
            suppressClick = false;
            setDown(false);
            return;
        }
        QAbstractButton::mouseReleaseEvent(e);
    }
};

QAbstractButton* asButton(const Control* c) {
    return c ? qobject_cast<QAbstractButton*>(c->widget()) : nullptr;
}
QListWidget* asList(const Control* c) {
    return c ? qobject_cast<QListWidget*>(c->widget()) : nullptr;
}
QComboBox* asCombo(const Control* c) {
    return c ? qobject_cast<QComboBox*>(c->widget()) : nullptr;
}
QLineEdit* asLine(const Control* c) {
    return c ? qobject_cast<QLineEdit*>(c->widget()) : nullptr;
}
QPlainTextEdit* asText(const Control* c) {
    return c ? qobject_cast<QPlainTextEdit*>(c->widget()) : nullptr;
}

std::string itemBytes(const QListWidgetItem* it) {
    return it ? it->data(kBytesRole).toByteArray().toStdString() : std::string();
}

ComboModel* comboEntries(const QComboBox* cb) {
    return static_cast<const ComboWidget*>(cb)->entries;
}
// A combo entry's Windows-1252 bytes.
const std::string& comboBytes(const QComboBox* cb, int i) {
    return comboEntries(cb)->bytes(i);
}

void setTabStops(QPlainTextEdit* e) {
    e->setTabStopDistance(8.0 * averageCharWidth(e->font()));
}

// The radio buttons of the group of `c`: from the nearest control at or before it that
// starts a group up to the next one that does.
std::vector<ButtonCtl*> radioGroup(ButtonCtl* c) {
    std::vector<ButtonCtl*> out;
    auto* t = dynamic_cast<TemplateWindow*>(c->parent());
    if (!t) return out;
    const auto& all = t->controls();
    auto pos = std::find(all.begin(), all.end(), c);
    if (pos == all.end()) return out;
    auto start = pos;
    while (start != all.begin() && !((*start)->style() & WsGroup))
        --start;
    for (auto it = start; it != all.end(); ++it) {
        if (it != start && ((*it)->style() & WsGroup)) break;
        if (auto* b = dynamic_cast<ButtonCtl*>(*it)) out.push_back(b);
    }
    return out;
}

void uncheckGroupOthers(ButtonCtl* c) {
    for (ButtonCtl* b : radioGroup(c))
        if (b != c && b->buttonType() == BsAutoRadioButton) b->setCheck(BstUnchecked);
}

} // namespace

// Arrow keys on a button move the focus within its group, as dialogs do; an auto radio
// button reached this way is checked and told as if clicked.
bool moveInGroup(ButtonCtl* from, bool forward) {
    std::vector<ButtonCtl*> g = radioGroup(from);
    auto usable = [](ButtonCtl* b) {
        return b->isWindow() && b->widget() && !b->widget()->isHidden() && b->isEnabled() &&
               b->buttonType() != BsGroupBox;
    };
    auto pos = std::find(g.begin(), g.end(), from);
    if (pos == g.end() || g.size() < 2) return false;
    size_t n = g.size(), i = static_cast<size_t>(pos - g.begin());
    for (size_t k = 1; k < n; ++k) {
        ButtonCtl* b = g[(forward ? i + k : i + n - k) % n];
        if (!usable(b)) continue;
        focusTo(b);
        if (b->buttonType() == BsAutoRadioButton && b->check() != BstChecked) {
            b->setCheck(BstChecked);
            uncheckGroupOthers(b);
            notifyParent(b, BnClicked);
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// Creation

namespace {

// One maker per control kind: the widget of a template control, before its placement.
QWidget* makeStatic(const ControlTemplate& t, const QString& text, QWidget* parent) {
    const unsigned style = t.style;
    auto* l = new StaticWidget(parent);
    l->setTextFormat(Qt::PlainText);
    unsigned type = style & SsTypeMask;
    Qt::Alignment al = Qt::AlignTop | Qt::AlignLeft;
    if (type == SsCenter) al = Qt::AlignTop | Qt::AlignHCenter;
    if (type == SsRight) al = Qt::AlignTop | Qt::AlignRight;
    l->setAlignment(al);
    l->setWordWrap(type == SsLeft || type == SsCenter || type == SsRight);
    l->setMargin(0);
    l->setIndent(0);
    if (type >= SsBlackRect && type <= SsWhiteFrame) {
        QColor col = type == SsBlackRect || type == SsBlackFrame ? QColor(0, 0, 0)
                     : type == SsGrayRect || type == SsGrayFrame ? QColor(128, 128, 128)
                                                                 : QColor(255, 255, 255);
        QPalette p = l->palette();
        if (type <= SsWhiteRect) {
            p.setColor(QPalette::Window, col);
            l->setAutoFillBackground(true);
        } else {
            p.setColor(QPalette::WindowText, col);
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
            l->setLineWidth(1);
        }
        l->setPalette(p);
    } else {
        l->setText((style & SsNoPrefix) ? text : withoutMnemonics(text));
    }
    if (style & SsSunken) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

QWidget* makeEdit(Control* c, const ControlTemplate& t, const QString& text, QWidget* parent) {
    const unsigned style = t.style;
    if (style & EsMultiLine) {
        auto* e = new TextEditWidget(parent);
        e->ctl = c;
        e->setTabChangesFocus(true);
        e->setLineWrapMode((style & EsAutoHScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        e->setVerticalScrollBarPolicy((style & WsVScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy((style & WsHScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setReadOnly(style & EsReadOnly);
        e->setPlainText(editIn(t.text ? t.text : ""));
        e->document()->setDocumentMargin(1);
        if (!(style & WsBorder)) e->setFrameShape(QFrame::NoFrame);
        QObject::connect(e->document(), &QTextDocument::contentsChange, e, [e](int, int removed, int added) {
            if (removed || added) e->documentChanged();
        });
        return e;
    }
    {
        auto* e = new LineEditWidget(parent);
        e->setText(text);
        e->setCursorPosition(0);
        e->setReadOnly(style & EsReadOnly);
        if (style & EsPassword) e->setEchoMode(QLineEdit::Password);
        if (style & EsCenter)
            e->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        else if (style & EsRight)
            e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        e->setTextMargins(0, 0, 0, 0);
        e->setFrame((style & WsBorder) != 0);
        QObject::connect(e, &QLineEdit::textChanged, e, [c] { notifyParent(c, EnChange); });
        return e;
    }
}

QWidget* makeListBox(Control* c, const ControlTemplate& t, QWidget* parent) {
    const unsigned style = t.style;
    auto* l = new ListWidget(parent);
    l->ctl = c;
    if (style & LbsMultipleSel)
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    else if (style & LbsExtendedSel)
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy((style & WsHScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(
        (style & WsVScroll) ? ((style & LbsDisableNoScroll) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded)
                            : Qt::ScrollBarAlwaysOff);
    if (!(style & WsBorder)) l->setFrameShape(QFrame::NoFrame);
    l->setUniformItemSizes(true);
    l->setItemDelegate(new RowDelegate(l));
    return l;
}

QWidget* makeComboBox(Control* c, const ControlTemplate& t, const QString& text, QWidget* parent) {
    const unsigned style = t.style;
    auto* cb = new ComboWidget(parent);
    cb->ctl = c;
    bool edit = (style & CbsTypeMask) != CbsDropDownList;
    cb->setEditable(edit);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->setMaxVisibleItems(12);
    if (edit) {
        // The edit field keeps what the user types. Qt's combo box makes the entry whose text
        // matches the field current, and reports it as chosen, when editing ends (Enter, the
        // focus leaving, the list opening); it also completes typed text to an entry. Only a
        // choice from the list is a selection: those connections and the completer go.
        QObject::disconnect(cb->lineEdit(), SIGNAL(editingFinished()), cb, nullptr);
        QObject::disconnect(cb->lineEdit(), SIGNAL(returnPressed()), cb, nullptr);
        cb->setCompleter(nullptr);
        cb->lineEdit()->setText(text);
        QObject::connect(cb->lineEdit(), &QLineEdit::textEdited, cb, [c] { notifyParent(c, CbnEditChange); });
    }
    QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb,
                     [c](int) { notifyParent(c, CbnSelChange); });
    // The box gets the dialog's height for itself: a combo template gives the dropped height.
    return cb;
}

QWidget* makeButton(Control* c, const ControlTemplate& t, const QString& text, QWidget* parent) {
    const unsigned style = t.style;
    unsigned type = style & BsTypeMask;
    auto* bc = static_cast<ButtonCtl*>(c);
    QAbstractButton* b = nullptr;
    switch (type) {
    case BsCheckBox:
    case BsAutoCheckBox:
    case Bs3State:
    case BsAuto3State: {
        auto* cb = new CheckWidget(parent, type == BsAutoCheckBox || type == BsAuto3State);
        cb->setTristate(type == Bs3State || type == BsAuto3State);
        b = cb;
        break;
    }
    case BsRadioButton:
    case BsAutoRadioButton:
        b = new RadioWidget(parent, type == BsAutoRadioButton);
        break;
    case BsGroupBox: {
        auto* g = new GroupWidget(parent);
        g->setTitle(text);
        g->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        g->setFocusPolicy(Qt::NoFocus);
        return g;
    }
    case BsOwnerDraw: {
        auto* o = new OwnerDrawWidget(parent);
        o->ctl = c;
        b = o;
        break;
    }
    default:
        b = new PushWidget(parent);
        break;
    }
    if (type != BsOwnerDraw) b->setText(text);
    QObject::connect(b, &QAbstractButton::clicked, b, [bc] {
        if (!isLive(bc) || !bc->isWindow()) return;
        if (bc->buttonType() == BsAutoRadioButton) uncheckGroupOthers(bc);
        notifyParent(bc, BnClicked);
    });
    return b;
}

} // namespace

QWidget* makeControlWidget(Control* c, const ControlTemplate& t, QWidget* parent) {
    const QString text = toQ(t.text ? t.text : "");
    const unsigned style = t.style;
    QWidget* w = nullptr;
    switch (t.kind) {
    case ControlKind::Static:
        w = makeStatic(t, text, parent);
        break;
    case ControlKind::Edit:
        w = makeEdit(c, t, text, parent);
        break;
    case ControlKind::ListBox:
        w = makeListBox(c, t, parent);
        break;
    case ControlKind::ComboBox:
        w = makeComboBox(c, t, text, parent);
        break;
    case ControlKind::Button:
        w = makeButton(c, t, text, parent);
        break;
    }
    Rect r = dluToPx(Rect{t.x, t.y, t.x + t.cx, t.y + t.cy});
    if (t.kind == ControlKind::ComboBox) {
        // The template's height is the dropped-down list; the box itself is one line high.
        int h = std::max(dluToPxY(12), w->sizeHint().height());
        h = std::min(h, std::max(r.height(), 1));
        w->setGeometry(r.left, r.top, r.width(), std::max(h, dluToPxY(12)));
    } else {
        w->setGeometry(r.left, r.top, r.width(), r.height());
    }
    if (t.kind == ControlKind::ListBox) w->setProperty(kBoxHeight, r.height());
    if (t.kind == ControlKind::Edit || t.kind == ControlKind::ListBox || t.kind == ControlKind::ComboBox ||
        (t.kind == ControlKind::Button && (style & BsTypeMask) != BsGroupBox))
        w->setFocusPolicy((style & WsTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    if (style & WsDisabled) w->setEnabled(false);
    WindowAccess::attach(c, w, windowOf(parent), false);
    if (t.hidden)
        w->hide();
    else
        w->show();
    if (t.kind == ControlKind::Button && (style & BsTypeMask) == BsGroupBox) w->lower();
    return w;
}

// ---------------------------------------------------------------------------------------
// Control

Control::Control(ControlKind kind, int id, unsigned style) : kind_(kind), id_(id), style_(style) {}

Control::~Control() {
    if (hook_) hook_->control_ = nullptr;
    hook_ = nullptr;
}

namespace {

// The font a control shows its text in: its own, else its window's template font.
const Font* shownFont(const Control* c) {
    if (c->font()) return c->font();
    if (auto* t = dynamic_cast<TemplateWindow*>(c->parent())) return t->templateFont();
    return nullptr;
}

// The bytes of a static's text when the font changed how they show (the face "Symbol").
constexpr const char* kSymbolBytes = "atolynSymbolBytes";

void setStaticText(Control* c, QLabel* l, const char* cp1252) {
    const Font* font = shownFont(c);
    const bool symbol = font && font->isSymbol();
    l->setProperty(kSymbolBytes, symbol ? QVariant(QByteArray(cp1252 ? cp1252 : "")) : QVariant());
    QString s = fontText(cp1252, font);
    l->setText((c->style() & SsNoPrefix) ? s : withoutMnemonics(s));
}

} // namespace

void setControlFont(Control* c, const Font* f) {
    QWidget* w = c->widget();
    if (!w) return;
    if (f)
        w->setFont(f->qfont());
    else if (auto* t = dynamic_cast<TemplateWindow*>(c->parent()); t && t->templateFont())
        w->setFont(t->templateFont()->qfont());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) setTabStops(e);
    if (c->kind() == ControlKind::ListBox) fitListHeight(c);
    // A static's text shows anew when the font changes how its letters look.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const bool wasSymbol = l->property(kSymbolBytes).isValid();
        const Font* shown = shownFont(c);
        if (wasSymbol || (shown && shown->isSymbol())) {
            const std::string bytes = controlText(c);
            setStaticText(c, l, bytes.c_str());
        }
    }
}

// A list box shows whole rows: unless its style says otherwise, it shrinks within the height
// it was given to the nearest whole number of rows (one at least), so no row is cut off.
void fitListHeight(Control* c, int height) {
    auto* l = asList(c);
    if (!l) return;
    if (height >= 0) l->setProperty(kBoxHeight, height);
    const QVariant given = l->property(kBoxHeight);
    if (!given.isValid() || (c->style() & LbsNoIntegralHeight)) return;
    const int frame = 2 * l->frameWidth();
    const int row = listRowHeight(l);
    const int rows = std::max(1, (given.toInt() - frame) / row);
    l->resize(l->width(), frame + rows * row);
}

void Control::setFont(const Font* font, bool redraw) {
    font_ = font;
    setControlFont(this, font);
    if (redraw && widget()) widget()->update();
}

void Control::refreshColours() {
    requestColours(this);
}

bool Control::onMessage(Message& m) {
    if (m.msg == Msg::Private) {
        m.result = hook_ ? hook_->onPrivate(m.code, m.arg) : 0;
        return true;
    }
    if (m.msg == Msg::Close) return true;
    return Window::onMessage(m);
}

ControlHook::~ControlHook() {
    detach();
}

bool ControlHook::attach(Control* c) {
    if (!c || (c->hook_ && c->hook_ != this)) return false;
    detach();
    control_ = c;
    c->hook_ = this;
    return true;
}

void ControlHook::detach() {
    if (control_ && isLive(control_) && control_->hook_ == this) control_->hook_ = nullptr;
    control_ = nullptr;
}

void controlSetText(Control* c, const char* cp1252) {
    QWidget* w = c->widget();
    if (!w) return;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        unsigned type = c->style() & SsTypeMask;
        if (type >= SsBlackRect && type <= SsWhiteFrame) return;
        setStaticText(c, l, cp1252);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(toQ(cp1252));
        e->setCursorPosition(0); // a long text shows its beginning
    } else if (auto* t = dynamic_cast<TextEditWidget*>(w)) {
        t->batched([&] { t->setPlainText(editIn(cp1252)); });
    } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->isEditable()) {
            QSignalBlocker b(cb);
            cb->lineEdit()->setText(toQ(cp1252));
            cb->lineEdit()->setCursorPosition(0);
        } else {
            auto* cc = static_cast<ComboBoxCtl*>(c);
            int i = cc->findStringExact(-1, cp1252 ? cp1252 : "");
            if (i >= 0) cc->setCurSel(i);
        }
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(toQ(cp1252));
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(toQ(cp1252));
    }
}

std::string controlText(const Control* c) {
    QWidget* w = c->widget();
    if (!w) return {};
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QVariant bytes = l->property(kSymbolBytes);
        return bytes.isValid() ? bytes.toByteArray().toStdString() : fromQ(l->text());
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) return fromQ(e->text());
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
        QString s = e->toPlainText();
        s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return fromQ(s);
    }
    if (auto* cb = qobject_cast<QComboBox*>(w)) {
        if (cb->isEditable()) return fromQ(cb->lineEdit()->text());
        int i = cb->currentIndex();
        return i < 0 ? std::string() : comboBytes(cb, i);
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) return fromQ(g->title());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return fromQ(b->text());
    return {};
}

// ---------------------------------------------------------------------------------------
// Edit

bool EditCtl::isReadOnly() const {
    if (auto* e = asLine(this)) return e->isReadOnly();
    if (auto* e = asText(this)) return e->isReadOnly();
    return false;
}

void EditCtl::setReadOnly(bool ro) {
    if (auto* e = asLine(this)) e->setReadOnly(ro);
    if (auto* e = asText(this)) e->setReadOnly(ro);
}

void EditCtl::limitText(int maxBytes) {
    if (auto* e = asLine(this)) e->setMaxLength(maxBytes <= 0 ? 32767 : maxBytes);
}

void EditCtl::setSel(int start, int end) {
    if (auto* e = asLine(this)) {
        int n = static_cast<int>(e->text().size());
        if (start < 0) {
            e->deselect();
            return;
        }
        if (end < 0 || end > n) end = n;
        start = std::min(start, n);
        e->setSelection(start, end - start);
    } else if (auto* t = asText(this)) {
        QTextCursor cur = t->textCursor();
        if (start < 0) {
            cur.clearSelection();
        } else {
            int n = t->document()->characterCount() - 1;
            cur.setPosition(std::min(start, n));
            cur.setPosition(end < 0 ? n : std::min(end, n), QTextCursor::KeepAnchor);
        }
        t->setTextCursor(cur);
    }
}

int EditCtl::lineCount() const {
    if (auto* e = asText(this)) return std::max(1, e->document()->blockCount());
    return 1;
}

// ---------------------------------------------------------------------------------------
// List box

namespace {

// Where a sorted list puts a new entry: after every entry that sorts before it or equal to
// it. The sorted insert keeps the list in order, so a binary search finds the place (a list
// of many thousand names fills in n log n, not n squared).
template <class EntryBytes> int sortedPlace(int count, EntryBytes entry, const std::string& bytes) {
    int low = 0, high = count;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (collate(bytes, entry(mid)) < 0)
            high = mid;
        else
            low = mid + 1;
    }
    return low;
}

// Runs a change of the list's contents keeping exactly the selected entries selected.
template <class F> void keepingSelection(QListWidget* l, F change, QListWidgetItem* removed = nullptr) {
    QSignalBlocker b(l);
    std::vector<QListWidgetItem*> sel;
    for (QListWidgetItem* it : l->selectedItems())
        sel.push_back(it);
    QListWidgetItem* cur = l->currentItem();
    change();
    l->clearSelection();
    if (cur && cur != removed) l->setCurrentItem(cur, QItemSelectionModel::NoUpdate);
    for (QListWidgetItem* it : sel)
        if (it != removed) it->setSelected(true);
}

int listInsert(Control* c, QListWidget* l, int index, const char* cp1252, bool sorted) {
    if (!l) return LbErr;
    if (l->count() >= ListBoxCtl::kMaxEntries) return LbErrSpace;
    std::string bytes = cp1252 ? cp1252 : "";
    if (sorted) index = sortedPlace(l->count(), [l](int i) { return itemBytes(l->item(i)); }, bytes);
    if (index < 0 || index > l->count()) {
        if (index != -1 && index > l->count()) return LbErr;
        index = l->count();
    }
    auto* it = new QListWidgetItem(toQ(bytes));
    it->setData(kBytesRole, QByteArray::fromStdString(bytes));
    keepingSelection(l, [&] { l->insertItem(index, it); });
    (void)c;
    return index;
}

int findIn(int count, int start, const std::function<bool(int)>& match) {
    if (count <= 0) return LbErr;
    int from = (start < -1 || start >= count) ? 0 : start + 1;
    for (int k = 0; k < count; ++k) {
        int i = (from + k) % count;
        if (match(i)) return i;
    }
    return LbErr;
}

} // namespace

int ListBoxCtl::addString(const char* s) {
    return listInsert(this, asList(this), -1, s, (style() & LbsSort) != 0);
}
int ListBoxCtl::insertString(int index, const char* s) {
    return listInsert(this, asList(this), index, s, false);
}

int ListBoxCtl::deleteString(int index) {
    QListWidget* l = asList(this);
    if (!l || index < 0 || index >= l->count()) return LbErr;
    QListWidgetItem* it = l->item(index);
    bool wasSelected = it->isSelected();
    keepingSelection(
        l, [&] { l->takeItem(index); }, it);
    delete it;
    if (wasSelected && !isMultipleSel()) l->clearSelection();
    return l->count();
}

void ListBoxCtl::resetContent() {
    if (QListWidget* l = asList(this)) {
        QSignalBlocker b(l);
        l->clear();
    }
}

int ListBoxCtl::count() const {
    QListWidget* l = asList(this);
    return l ? l->count() : LbErr;
}

int ListBoxCtl::curSel() const {
    QListWidget* l = asList(this);
    if (!l) return LbErr;
    if (isMultipleSel()) return l->currentRow();
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) return i;
    return LbErr;
}

int ListBoxCtl::setCurSel(int index) {
    QListWidget* l = asList(this);
    if (!l || isMultipleSel()) return LbErr;
    QSignalBlocker b(l);
    l->clearSelection();
    if (index < 0 || index >= l->count()) {
        l->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
        return LbErr;
    }
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    l->scrollToItem(l->item(index));
    return index;
}

int ListBoxCtl::getSel(int index) const {
    QListWidget* l = asList(this);
    if (!l || index < 0 || index >= l->count()) return LbErr;
    return l->item(index)->isSelected() ? 1 : 0;
}

int ListBoxCtl::setSel(bool select, int index) {
    QListWidget* l = asList(this);
    if (!l || !isMultipleSel()) return LbErr;
    QSignalBlocker b(l);
    if (index == -1) {
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(select);
        return 0;
    }
    if (index < 0 || index >= l->count()) return LbErr;
    l->item(index)->setSelected(select);
    return 0;
}

int ListBoxCtl::selCount() const {
    QListWidget* l = asList(this);
    if (!l) return LbErr;
    if (!isMultipleSel()) return LbErr;
    return static_cast<int>(l->selectedItems().size());
}

int ListBoxCtl::getText(int index, char* buffer, int cap) const {
    QListWidget* l = asList(this);
    if (!l || index < 0 || index >= l->count()) return LbErr;
    std::string s = itemBytes(l->item(index));
    if (buffer && cap > 0) copyOut(s, buffer, cap);
    return static_cast<int>(s.size());
}

int ListBoxCtl::getText(int index, std::string& out) const {
    QListWidget* l = asList(this);
    if (!l || index < 0 || index >= l->count()) return LbErr;
    out = itemBytes(l->item(index));
    return static_cast<int>(out.size());
}

int ListBoxCtl::findStringExact(int start, const char* s) const {
    QListWidget* l = asList(this);
    if (!l) return LbErr;
    std::string t = s ? s : "";
    return findIn(l->count(), start, [&](int i) { return equalNoCase(itemBytes(l->item(i)), t); });
}

int ListBoxCtl::findString(int start, const char* s) const {
    QListWidget* l = asList(this);
    if (!l) return LbErr;
    std::string t = s ? s : "";
    return findIn(l->count(), start, [&](int i) { return startsNoCase(itemBytes(l->item(i)), t); });
}

// ---------------------------------------------------------------------------------------
// Combo box

namespace {

// Runs a change of the list keeping the selected entry selected where the change moves it
// (`moved`: its index after the change from the one before, -1 when it went) and the edit field
// as it was.
template <class F, class M> void keepingCombo(QComboBox* cb, F change, M moved) {
    QSignalBlocker b(cb);
    QSignalBlocker b2(cb->lineEdit());
    const int cur = cb->currentIndex();
    const QString edit = cb->isEditable() ? cb->lineEdit()->text() : QString();
    change();
    const int now = cur < 0 ? -1 : moved(cur);
    if (cb->currentIndex() != now) cb->setCurrentIndex(now);
    if (cb->isEditable() && cb->lineEdit()->text() != edit) cb->lineEdit()->setText(edit);
}

} // namespace

int ComboBoxCtl::addString(const char* s) {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    std::string bytes = s ? s : "";
    if (cb->count() >= kMaxEntries) return CbErrSpace;
    int index = cb->count();
    if (style() & CbsSort) index = sortedPlace(
            cb->count(), [cb](int i) -> const std::string& { return comboBytes(cb, i); }, bytes);
    return insertString(index == cb->count() ? -1 : index, s) < 0 ? CbErrSpace : index;
}

int ComboBoxCtl::addStrings(const std::vector<std::string>& entries) {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    const size_t room = static_cast<size_t>(std::max(0, kMaxEntries - cb->count()));
    const std::vector<std::string> taken(entries.begin(),
                                         entries.begin() + static_cast<long>(std::min(room, entries.size())));
    if (taken.empty()) return 0;
    const bool sorted = (style() & CbsSort) != 0;
    // The selected entry stays selected: it moves down by the new entries sorted before it.
    const std::string selected = cb->currentIndex() >= 0 ? comboBytes(cb, cb->currentIndex()) : std::string();
    keepingCombo(
        cb, [&] { comboEntries(cb)->add(taken, sorted); },
        [&](int cur) {
            if (!sorted) return cur;
            return cur + static_cast<int>(std::count_if(taken.begin(), taken.end(), [&](const std::string& t) {
                       return collate(t, selected) < 0;
                   }));
        });
    return static_cast<int>(taken.size());
}

int ComboBoxCtl::insertString(int index, const char* s) {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    if (cb->count() >= kMaxEntries) return CbErrSpace;
    if (index > cb->count()) return CbErr;
    if (index < 0) index = cb->count();
    std::string bytes = s ? s : "";
    keepingCombo(
        cb, [&] { comboEntries(cb)->insert(index, bytes); },
        [index](int cur) { return cur >= index ? cur + 1 : cur; });
    return index;
}

int ComboBoxCtl::deleteString(int index) {
    QComboBox* cb = asCombo(this);
    if (!cb || index < 0 || index >= cb->count()) return CbErr;
    keepingCombo(
        cb, [&] { comboEntries(cb)->remove(index); },
        [index](int cur) { return cur == index ? -1 : cur > index ? cur - 1 : cur; });
    return cb->count();
}

void ComboBoxCtl::resetContent() {
    if (QComboBox* cb = asCombo(this)) {
        QSignalBlocker b(cb);
        comboEntries(cb)->clear();
        if (cb->isEditable()) cb->lineEdit()->clear();
    }
}

int ComboBoxCtl::count() const {
    QComboBox* cb = asCombo(this);
    return cb ? cb->count() : CbErr;
}

int ComboBoxCtl::curSel() const {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    return cb->currentIndex() < 0 ? CbErr : cb->currentIndex();
}

int ComboBoxCtl::setCurSel(int index) {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    QSignalBlocker b(cb);
    if (index < 0 || index >= cb->count()) {
        cb->setCurrentIndex(-1);
        if (cb->isEditable()) cb->lineEdit()->clear();
        return CbErr;
    }
    cb->setCurrentIndex(index);
    if (cb->isEditable()) {
        cb->lineEdit()->setText(toQ(comboBytes(cb, index)));
        cb->lineEdit()->setCursorPosition(0);
    }
    return index;
}

int ComboBoxCtl::getLBText(int index, char* buffer, int cap) const {
    QComboBox* cb = asCombo(this);
    if (!cb || index < 0 || index >= cb->count()) return CbErr;
    std::string s = comboBytes(cb, index);
    if (buffer && cap > 0) copyOut(s, buffer, cap);
    return static_cast<int>(s.size());
}

int ComboBoxCtl::getLBText(int index, std::string& out) const {
    QComboBox* cb = asCombo(this);
    if (!cb || index < 0 || index >= cb->count()) return CbErr;
    out = comboBytes(cb, index);
    return static_cast<int>(out.size());
}

int ComboBoxCtl::findStringExact(int start, const char* s) const {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    std::string t = s ? s : "";
    return findIn(cb->count(), start, [&](int i) { return equalNoCase(comboBytes(cb, i), t); });
}

int ComboBoxCtl::findString(int start, const char* s) const {
    QComboBox* cb = asCombo(this);
    if (!cb) return CbErr;
    std::string t = s ? s : "";
    return findIn(cb->count(), start, [&](int i) { return startsNoCase(comboBytes(cb, i), t); });
}

void ComboBoxCtl::limitText(int maxBytes) {
    QComboBox* cb = asCombo(this);
    if (cb && cb->isEditable()) cb->lineEdit()->setMaxLength(maxBytes <= 0 ? 32767 : maxBytes);
}

void ComboBoxCtl::showDropDown(bool show) {
    QComboBox* cb = asCombo(this);
    if (!cb) return;
    if (show)
        cb->showPopup();
    else
        cb->hidePopup();
}

bool ComboBoxCtl::droppedState() const {
    QComboBox* cb = asCombo(this);
    return cb && cb->view() && cb->view()->isVisible();
}

// ---------------------------------------------------------------------------------------
// Buttons

int ButtonCtl::check() const {
    QAbstractButton* b = asButton(this);
    if (!b) return BstUnchecked;
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        if (c->checkState() == Qt::PartiallyChecked) return BstIndeterminate;
        return c->isChecked() ? BstChecked : BstUnchecked;
    }
    return b->isCheckable() && b->isChecked() ? BstChecked : BstUnchecked;
}

void ButtonCtl::setCheck(int state) {
    QAbstractButton* b = asButton(this);
    if (!b) return;
    QSignalBlocker bl(b);
    if (auto* c = qobject_cast<QCheckBox*>(b)) {
        if (state == BstIndeterminate && c->isTristate())
            c->setCheckState(Qt::PartiallyChecked);
        else
            c->setCheckState(state ? Qt::Checked : Qt::Unchecked);
    } else if (b->isCheckable()) {
        b->setChecked(state != 0);
    }
}

int ButtonCtl::state() const {
    int s = check();
    if (QAbstractButton* b = asButton(this); b && b->isDown()) s |= BstPushed;
    if (isFocusControl()) s |= BstFocus;
    return s;
}

void ButtonCtl::simulatePress() {
    if (!isWindow()) return;
    QAbstractButton* b = asButton(this);
    if (isEnabled()) focusTo(this);
    if (!isWindow()) return;
    if (b) b->setDown(true);
    // The release: an auto check box or radio changes its check, then the click is notified.
    switch (buttonType()) {
    case BsAutoCheckBox:
        setCheck(check() == BstChecked ? BstUnchecked : BstChecked);
        break;
    case BsAuto3State:
        setCheck((check() + 1) % 3);
        break;
    case BsAutoRadioButton:
        setCheck(BstChecked);
        uncheckGroupOthers(this);
        break;
    default:
        break;
    }
    if (b && isWindow()) b->setDown(false);
    notifyParent(this, BnClicked);
}

void ButtonCtl::click() {
    if (!isWindow() || !isEnabled()) return;
    simulatePress();
}

} // namespace plat
