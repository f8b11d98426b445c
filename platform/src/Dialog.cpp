#include "CDialog.h"
#include "Controls.h"
#include "DeferredDelete.h"
#include "Internal.h"
#include "LazyLineEdit.h"
#include "ListViewWidget.h"
#include "MessageBox.h"
#include "Paths.h"
#include "UiScript.h"

#include <functional>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <span>

DialogUnits DialogUnits::For(const char* font, int pointSize) {
    // The 8-point templates: an average character 6 pixels wide and 13 high at 96 dpi;
    // a unit is a quarter of the width and an eighth of the height. Other sizes scale
    // with the point size; the black face is wider and taller than the plain one.
    double scale = pointSize > 0 ? pointSize / 8.0 : 1.0;
    DialogUnits units{1.5 * scale, 1.625 * scale};
    if (font && CString(font).CompareNoCase(u"Arial Black") == 0) units.x *= 1.2, units.y *= 1.15;
    return units;
}

namespace {
// Template fonts stand in with their metric twins; 8 points are 11 pixels at 96 dpi.
QFont DialogFont(const DialogTemplate& t) {
    QFont font(ToQ(CFont::MapFace(CString(t.font))));
    font.setPixelSize(std::max(1, int(std::lround(t.pointSize * 96.0 / 72.0))));
    if (CString(t.font).CompareNoCase(u"Arial Black") == 0) font.setWeight(QFont::Black);
    return font;
}

class DialogWidget : public QDialog {
  public:
    DialogWidget(CDialog* owner, QWidget* parent) : QDialog(parent), m_owner(owner) {}
    void Finish(int result) {
        m_finishing = true;
        done(result);
        m_finishing = false;
    }

  protected:
    // The dialog's own painting (pictures drawn by the program) lies under its controls. It
    // runs when the dialog itself was invalidated, never because a control repaints over it
    // (a button repaints inside its click, before the click is reported).
    void paintEvent(QPaintEvent* event) override {
        WindowImpl* w = m_owner->Impl();
        if (w->buffer.size() != size() || !w->dirty.isEmpty()) {
            if (w->buffer.size() != size()) w->buffer = QImage(size(), QImage::Format_RGB32);
            w->dirty = QRegion();
            w->buffer.fill(palette().color(QPalette::Window));
            CDC dc;
            platform::detail::AttachToBuffer(dc, &w->buffer, std::nullopt);
            m_owner->OnPaint(&dc);
        }
        QPainter(this).drawImage(event->rect().topLeft(), w->buffer, event->rect());
    }
    // Clicks on the dialog itself (not on a control) reach the dialog's handlers.
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) m_owner->OnLButtonDown(0, Point(e));
        QDialog::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) m_owner->OnLButtonUp(0, Point(e));
        QDialog::mouseReleaseEvent(e);
    }
    void reject() override {
        if (m_finishing) return QDialog::reject();
        m_owner->OnCancel(); // Escape and the close button
    }
    void done(int result) override {
        if (m_finishing)
            QDialog::done(result);
        else if (result == QDialog::Rejected)
            m_owner->OnCancel();
    }

  private:
    static CPoint Point(QMouseEvent* e) { return CPoint(int(e->position().x()), int(e->position().y())); }

    CDialog* m_owner;
    bool m_finishing = false;
};

// Where a template's control lies. A combo box's rectangle includes its drop-down list, which
// Qt opens on its own: the box itself is one line high.
QRect ControlGeometry(const DialogItem& item, const DialogUnits& du, const QWidget* widget) {
    QRect geometry(int(std::lround(item.x * du.x)), int(std::lround(item.y * du.y)),
                   int(std::lround(item.cx * du.x)), int(std::lround(item.cy * du.y)));
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        geometry.setHeight(std::min(geometry.height(), combo->sizeHint().height()));
    return geometry;
}

// A dialog shown without a default button makes the first auto-default button after the focus
// its default. Qt does that only at a dialog's first showing, so it is done here,
// at every showing alike (and for a script, which sees the dialog as the player would).
void ChooseDefaultButton(QDialog* dialog) {
    QWidget* from = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        auto* button = qobject_cast<QPushButton*>(w);
        if (button && button->autoDefault() && button->focusPolicy() != Qt::NoFocus) {
            button->setDefault(true);
            return;
        }
    }
}

// The window a dialog opens over: its parent's, else the main window.
QWidget* OwnerWindow(CWnd* parent) {
    if (parent && parent->Impl()->widget) return parent->Impl()->widget->window();
    if (CWnd* main = AfxGetMainWnd(); main && main->Impl()->widget) return main->Impl()->widget;
    return nullptr;
}

// The picture of an icon resource: the program's own icons/<id>.png; none for other texts.
QPixmap IconPicture(const char* resource) {
    const QString id = QString::fromUtf8(resource);
    bool number = false;
    id.toUInt(&number);
    if (!number) return QPixmap();
    return QPixmap::fromImage(
        platform::detail::ReadPng(ToQ(platform::DataPath(CString("icons/") + CString(resource) + ".png"))));
}

// The up-down control: two small arrow buttons that step the edit placed before it.
class UpDownWidget : public QWidget {
  public:
    explicit UpDownWidget(QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int step : {1, -1}) {
            auto* button = new QToolButton(this);
            button->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
            button->setAutoRepeat(true);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            button->setFocusPolicy(Qt::NoFocus);
            layout->addWidget(button);
            connect(button, &QToolButton::clicked, [this, step] { Step(step); });
        }
    }
    void SetRange(int lower, int upper) { m_lower = lower, m_upper = upper; }
    int Pos() const {
        if (!buddy) return m_lower;
        bool ok = false;
        int v = ToQ(buddyControl->GetWindowText()).trimmed().toInt(&ok);
        return ok ? std::clamp(v, std::min(m_lower, m_upper), std::max(m_lower, m_upper)) : m_lower;
    }
    int SetPos(int pos) {
        int old = Pos();
        if (buddy)
            buddyControl->SetWindowText(FromQ(
                QString::number(std::clamp(pos, std::min(m_lower, m_upper), std::max(m_lower, m_upper)))));
        return old;
    }
    // The dialog hears of the step first, while the edit still holds the old value.
    void Step(int step) {
        if (beforeStep) beforeStep();
        SetPos(Pos() + (m_upper >= m_lower ? step : -step));
    }

    // The edit it steps, and the control that stands for it (its text may be kept while the
    // dialog is set up).
    QPointer<LazyLineEdit> buddy;
    CWnd* buddyControl = nullptr;
    std::function<void()> beforeStep;

  private:
    int m_lower = 0, m_upper = 100;
};

// Hands a taken-over control's mouse moves and clicks to the object that took it over.
class ControlHook : public QObject {
  public:
    ControlHook(CWnd* owner, QWidget* widget) : QObject(widget), m_owner(owner) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (event->type() == QEvent::MouseMove) {
            auto* e = static_cast<QMouseEvent*>(event);
            m_owner->OnMouseMove(0, CPoint(int(e->position().x()), int(e->position().y())));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            const bool inside = widget->rect().contains(e->position().toPoint());
            if (auto* control = dynamic_cast<CStatic*>(m_owner);
                control && inside && e->button() == Qt::LeftButton)
                control->OnClicked();
        }
        return false;
    }

  private:
    CWnd* m_owner;
};

// Every list view of the dialog done with taking over its last showing's columns and rows.
void SettleListViews(const DialogTemplate& layout, const std::map<int, std::unique_ptr<CWnd>>& controls) {
    int anonymous = -1000;
    for (const DialogItem& item : layout.items) {
        const int key = item.id > 0 ? item.id : anonymous--;
        if (item.kind != DialogControl::ListView) continue;
        auto it = controls.find(key);
        if (it == controls.end()) continue;
        if (auto* view = dynamic_cast<ListViewWidget*>(it->second->Impl()->widget.data())) view->Settle();
    }
}

// Only a one-line edit can be a lazy one: a lazy edit has no meta-object of its own, so
// other widgets are told apart without a dynamic_cast.
LazyLineEdit* AsLazyEdit(QWidget* widget) {
    return widget->metaObject() == &QLineEdit::staticMetaObject ? dynamic_cast<LazyLineEdit*>(widget)
                                                                : nullptr;
}

// The control's widget as a T, for working on it directly: an edit first takes the text it
// keeps back while hidden.
template <class T> T* As(const CWnd* control) {
    QWidget* widget = control ? control->Impl()->widget.data() : nullptr;
    if (!widget) return nullptr;
    if (auto* lazy = AsLazyEdit(widget)) {
        platform::detail::HandOverKept(*control->Impl());
        lazy->Flush();
    }
    return qobject_cast<T*>(widget);
}

// Buttons, labels, group boxes and one-line edits have their text kept; a combo box's text
// depends on its items.
bool KeepsText(QWidget* widget, const DialogItem& item) {
    return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QGroupBox*>(widget) || AsLazyEdit(widget) ||
           (qobject_cast<QLabel*>(widget) && item.kind != DialogControl::Icon);
}

// The control as the template makes it, kept from here to the end of the dialog's set-up.
void StartKeeping(KeptState& kept, const DialogItem& item, const CString& text) {
    kept.keeping = true;
    kept.enabled = !(item.style & WS_DISABLED);
    kept.hidden = item.style & WS_HIDDEN;
    if (kept.hasText) kept.text = text;
}

// The text a button, label or group box shows.
QString ShownText(const QWidget* widget) {
    if (auto* b = qobject_cast<const QAbstractButton*>(widget)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(widget)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(widget)) return l->text();
    return QString();
}
} // namespace

void platform::detail::HandOverKept(WindowImpl& control) {
    KeptState* kept = control.Keeping();
    if (!kept) return;
    kept->keeping = false;
    QWidget* widget = control.widget;
    if (!widget) return;
    if (widget->testAttribute(Qt::WA_ForceDisabled) == kept->enabled) widget->setEnabled(kept->enabled);
    if (widget->isHidden() != kept->hidden) widget->setVisible(!kept->hidden);
    if (kept->hasText && control.setText) {
        const std::u16string& text = kept->text.Text();
        // An edit lets an unchanged text be by itself (and lays a new one out when shown).
        if (AsLazyEdit(widget) || ShownText(widget) != QStringView(text.data(), qsizetype(text.size())))
            control.setText(kept->text);
    }
}

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent) : m_template(dialogTemplate) {
    m_parent = parent;
}

CDialog::~CDialog() {
    DestroyControls();
}

void CDialog::CreateControls(bool modal) {
    DestroyControls();
    QWidget* parentWidget = OwnerWindow(m_parent);
    auto* dialog = new DialogWidget(this, parentWidget);
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    dialog->setFont(DialogFont(m_template));
    DialogUnits du = DialogUnits::For(m_template.font, m_template.pointSize);
    dialog->setFixedSize(int(std::lround(m_template.cx * du.x)), int(std::lround(m_template.cy * du.y)));
    dialog->setWindowTitle(QString::fromUtf8(m_template.caption));
    if (m_template.x >= 0 && m_template.y >= 0 && parentWidget) {
        auto* frame = qobject_cast<QMainWindow*>(parentWidget);
        QWidget* client = frame && frame->centralWidget() ? frame->centralWidget() : parentWidget;
        dialog->move(client->mapToGlobal(
            QPoint(int(std::lround(m_template.x * du.x)), int(std::lround(m_template.y * du.y)))));
    }
    m_impl->widget = dialog;
    m_impl->title = CString(m_template.caption);
    m_impl->setText = nullptr;
    m_impl->getText = nullptr;

    QButtonGroup* radioGroup = nullptr;
    LazyLineEdit* lastEdit = nullptr;
    CWnd* lastEditControl = nullptr;
    std::vector<QWidget*> groupBoxes;
    int anonymous = -1000;
    for (const DialogItem& item : m_template.items) {
        const QRect geometry = ControlGeometry(item, du, nullptr);
        const int id = item.id;
        const QString text = QString::fromUtf8(item.text);
        std::unique_ptr<CWnd> control;
        QWidget* widget = nullptr;
        if (item.kind != DialogControl::RadioButton) radioGroup = nullptr;
        switch (item.kind) {
        case DialogControl::PushButton:
        case DialogControl::DefPushButton: {
            auto* button = new QPushButton(text, dialog);
            button->setAutoDefault(true); // the focused button answers Enter
            button->setDefault(item.kind == DialogControl::DefPushButton);
            QObject::connect(button, &QPushButton::clicked, [this, id] { OnCommand(UINT(id)); });
            control = std::make_unique<CButton>();
            widget = button;
            break;
        }
        case DialogControl::RadioButton: {
            auto* radio = new QRadioButton(text, dialog);
            if (!radioGroup || (item.style & WS_GROUP)) {
                radioGroup = new QButtonGroup(dialog);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(radio);
            QObject::connect(radio, &QRadioButton::clicked, [this, id] { OnCommand(UINT(id)); });
            control = std::make_unique<CButton>();
            widget = radio;
            break;
        }
        case DialogControl::CheckBox: {
            auto* check = new QCheckBox(text, dialog);
            QObject::connect(check, &QCheckBox::clicked, [this, id] { OnCommand(UINT(id)); });
            control = std::make_unique<CButton>();
            widget = check;
            break;
        }
        case DialogControl::Static: {
            auto* label = new QLabel(text, dialog);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(geometry.height() > 2 * QFontMetrics(dialog->font()).height());
            label->setAlignment((item.style & SS_CENTER)  ? Qt::AlignHCenter | Qt::AlignTop
                                : (item.style & SS_RIGHT) ? Qt::AlignRight | Qt::AlignTop
                                                          : Qt::AlignLeft | Qt::AlignTop);
            control = std::make_unique<CStatic>();
            widget = label;
            break;
        }
        case DialogControl::GroupBox: {
            auto* group = new QGroupBox(text, dialog);
            control = std::make_unique<CButton>();
            widget = group;
            groupBoxes.push_back(group);
            break;
        }
        case DialogControl::Edit: {
            if (item.style & ES_MULTILINE) {
                auto* edit = new QPlainTextEdit(dialog);
                edit->setPlainText(text);
                edit->setReadOnly(item.style & ES_READONLY);
                QObject::connect(edit, &QPlainTextEdit::textChanged, [this, id] { OnEditChange(id); });
                widget = edit;
            } else {
                auto* edit = new LazyLineEdit(dialog);
                edit->SetText(text);
                edit->setReadOnly(item.style & ES_READONLY);
                if (item.style & ES_CENTER) edit->setAlignment(Qt::AlignCenter);
                if (item.style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
                if (!(item.style & WS_BORDER) && (item.style & ES_READONLY)) edit->setFrame(false);
                QObject::connect(edit, &QLineEdit::textEdited, [this, id] { OnEditChange(id); });
                lastEdit = edit;
                widget = edit;
            }
            control = std::make_unique<CEdit>();
            break;
        }
        case DialogControl::ComboBox: {
            auto* combo = new QComboBox(dialog);
            if (item.style & CBS_DROPDOWN) combo->setEditable(true);
            QObject::connect(combo, QOverload<int>::of(&QComboBox::activated),
                             [this, id] { OnSelChange(id); });
            control = std::make_unique<CComboBox>();
            widget = combo;
            break;
        }
        case DialogControl::ListBox: {
            auto* list = new QListWidget(dialog);
            if (item.style & LBS_SORT) list->setSortingEnabled(true);
            QObject::connect(list, &QListWidget::itemSelectionChanged, [this, id] { OnSelChange(id); });
            QObject::connect(list, &QListWidget::itemDoubleClicked, [this, id] { OnDblClk(id); });
            control = std::make_unique<CListBox>();
            widget = list;
            break;
        }
        case DialogControl::ListView: {
            auto* view = new ListViewWidget(dialog);
            view->setRootIsDecorated(false);
            view->setColumnCount(0);
            view->setHeaderLabels({});
            view->header()->setStretchLastSection(false);
            view->setSelectionBehavior(QAbstractItemView::SelectItems);
            QObject::connect(view, &QTreeWidget::itemSelectionChanged, [this, id] { OnSelChange(id); });
            QObject::connect(view, &QTreeWidget::itemDoubleClicked, [this, id] { OnDblClk(id); });
            view->clicked = [this, id](int row) { OnListClick(id, row); };
            control = std::make_unique<CListCtrl>();
            widget = view;
            break;
        }
        case DialogControl::UpDown: {
            auto* upDown = new UpDownWidget(dialog);
            upDown->buddy = lastEdit;
            upDown->buddyControl = lastEditControl;
            upDown->beforeStep = [this, id] { OnDeltaPos(id); };
            control = std::make_unique<CSpinButtonCtrl>();
            widget = upDown;
            break;
        }
        case DialogControl::Icon: {
            auto* label = new QLabel(dialog);
            label->setPixmap(IconPicture(item.text));
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            control = std::make_unique<CStatic>();
            widget = label;
            break;
        }
        case DialogControl::Frame: {
            auto* frame = new QFrame(dialog);
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
            control = std::make_unique<CStatic>();
            widget = frame;
            break;
        }
        case DialogControl::Slider: {
            const bool upright = item.style & TBS_VERT;
            auto* slider = new QSlider(upright ? Qt::Vertical : Qt::Horizontal, dialog);
            // Upright bars grow downwards: the minimum at the top.
            slider->setInvertedAppearance(upright);
            slider->setInvertedControls(upright);
            slider->setTickPosition((item.style & TBS_NOTICKS) ? QSlider::NoTicks : QSlider::TicksBothSides);
            slider->setFocusPolicy(Qt::StrongFocus);
            // Only the user's moves are reported; the program's own SetPos blocks the signal.
            QObject::connect(slider, &QSlider::valueChanged, [this, id, upright] {
                if (upright)
                    OnVScroll(id);
                else
                    OnHScroll(id);
            });
            control = std::make_unique<CSliderCtrl>();
            widget = slider;
            break;
        }
        }
        widget->setGeometry(ControlGeometry(item, du, widget));
        widget->setEnabled(!(item.style & WS_DISABLED));
        widget->setVisible(!(item.style & WS_HIDDEN));
        control->Impl()->widget = widget;
        control->SetParent(this);
        // Text as each kind shows it.
        WindowImpl* impl = control->Impl();
        // Buttons, labels and group boxes let an unchanged text be; an edit lays its text
        // out only once it is shown.
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
            impl->setText = [b](const CString& t) { b->setText(ToQ(t)); };
            impl->getText = [b] { return FromQ(b->text()); };
        } else if (auto* l = qobject_cast<QLabel*>(widget)) {
            impl->setText = [l](const CString& t) { l->setText(ToQ(t)); };
            impl->getText = [l] { return FromQ(l->text()); };
        } else if (auto* e = AsLazyEdit(widget)) {
            impl->setText = [e](const CString& t) { e->SetText(ToQ(t)); };
            impl->getText = [e] { return FromQ(e->Text()); };
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) {
            impl->setText = [m](const CString& t) { m->setPlainText(ToQ(t)); };
            impl->getText = [m] { return FromQ(m->toPlainText()); };
        } else if (auto* g = qobject_cast<QGroupBox*>(widget)) {
            impl->setText = [g](const CString& t) { g->setTitle(ToQ(t)); };
            impl->getText = [g] { return FromQ(g->title()); };
        } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
            impl->getText = [c] { return FromQ(c->currentText()); };
            impl->setText = [c](const CString& t) {
                if (c->isEditable()) return c->setEditText(ToQ(t));
                int i = c->findText(ToQ(t));
                if (i >= 0) c->setCurrentIndex(i);
            };
        }
        if (widget == lastEdit) lastEditControl = control.get();
        impl->kept = std::make_shared<KeptState>();
        impl->kept->hasText = KeepsText(widget, item);
        if (auto* e = AsLazyEdit(widget)) impl->kept->limit = e->maxLength();
        if (modal) StartKeeping(*impl->kept, item, CString(item.text));
        m_controls[id > 0 ? id : anonymous--] = std::move(control);
    }
    // Group boxes lie under the controls they frame.
    for (QWidget* group : groupBoxes)
        group->lower();
}

void CDialog::DestroyControls() {
    m_resetPlan.reset();
    m_controls.clear();
    m_parked.clear();
    if (m_parkedWidget) {
        delete static_cast<QWidget*>(m_parkedWidget);
        m_parkedWidget = nullptr;
    }
    m_impl->buffer = QImage();
    if (m_impl->widget) {
        QWidget* widget = m_impl->widget.data();
        m_impl->widget = nullptr;
        widget->hide();
        delete widget;
    }
}

int CDialog::DoModal() {
    // Ended from outside (what it belongs to is over): as Cancel.
    const platform::ModalScope modal([this] { EndDialog(IDCANCEL); });
    const bool scripted = platform::GetDialogScript() && !platform::LeftToPlayer(*this);
    if (!RestoreParkedControls(!scripted)) CreateControls(true);
    m_result = IDCANCEL;
    m_running = true;
    OnInitDialog();
    auto* dialog = static_cast<DialogWidget*>(m_impl->widget.data());
    SettleListViews(m_template, m_controls);
    // The set-up is done: what it left differing from the widgets reaches them now.
    bool hasDefault = false;
    for (const auto& [id, control] : m_controls) {
        platform::detail::HandOverKept(*control->Impl());
        if (auto* button = qobject_cast<QPushButton*>(control->Impl()->widget.data()))
            hasDefault = hasDefault || button->isDefault();
    }
    if (dialog && !hasDefault) ChooseDefaultButton(dialog);
    if (m_running) {
        if (scripted) {
            int answer = platform::GetDialogScript()(*this);
            if (m_running) m_result = answer; // the script answered without ending the dialog
        } else if (dialog) {
            dialog->exec();
        }
    }
    m_running = false;
    ParkControls();
    return m_result;
}

void CDialog::ParkControls() {
    if (!m_impl->widget) return;
    QWidget* widget = m_impl->widget.data();
    if (widget->isVisible()) widget->hide();
    // The parked widget belongs to this dialog alone: a window it was shown over (another
    // program window in the same process) may go first without taking it along.
    if (widget->parentWidget()) widget->setParent(nullptr, widget->windowFlags());
    m_parkedWidget = widget;
    m_parked = std::move(m_controls);
    m_controls.clear();
    m_impl->widget = nullptr;
    m_impl->buffer = QImage();
    m_impl->dirty = QRegion();
}

namespace {
// A control's widget back as the template made it, touching only what differs from it. Its
// enabled and shown state and its text are kept until the end of the set-up, and reach the
// widget only where the showing leaves them differing from what it has.
void ResetControl(QWidget* widget, KeptState& kept, const DialogItem& item, const QRect& geometry,
                  const QString& text, const CString& keptText) {
    StartKeeping(kept, item, keptText);
    if (widget->geometry() != geometry) widget->setGeometry(geometry);
    if (!widget->toolTip().isEmpty()) widget->setToolTip(QString());
    // What the program may have changed through the control since: font, colours, cursor,
    // and taking it over (its hook goes with the showing).
    if (widget->testAttribute(Qt::WA_SetFont)) widget->setFont(QFont());
    if (widget->testAttribute(Qt::WA_SetPalette)) widget->setPalette(QPalette());
    if (widget->testAttribute(Qt::WA_SetCursor)) widget->unsetCursor();
    // A taken-over control tracks the mouse (its hook turned that on): only then is there a
    // hook to look for among its children.
    if (widget->hasMouseTracking()) {
        const QObjectList children = widget->children();
        for (QObject* child : children)
            if (dynamic_cast<ControlHook*>(child)) delete child;
        widget->setMouseTracking(false);
    }
    // Each kind's own state. A list view and an up-down control have no meta-object of their
    // own: widgets of other kinds are told apart from them without a dynamic_cast.
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        if (b->isChecked()) {
            QButtonGroup* group = b->group();
            if (group) group->setExclusive(false);
            b->setChecked(false);
            if (group) group->setExclusive(true);
        }
        if (auto* push = qobject_cast<QPushButton*>(b))
            push->setDefault(item.kind == DialogControl::DefPushButton);
    } else if (auto* e = AsLazyEdit(widget)) {
        if (e->maxLength() != 32767) e->setMaxLength(32767);
        e->setReadOnly(item.style & ES_READONLY);
        kept.limit = e->maxLength();
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) {
        m->setReadOnly(item.style & ES_READONLY);
        if (m->toPlainText() != text) m->setPlainText(text);
    } else if (auto* c = qobject_cast<QComboBox*>(widget)) {
        if (c->count() > 0 || !c->currentText().isEmpty()) c->clear();
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (list->count() > 0) list->clear();
    } else if (auto* view = widget->metaObject() == &QTreeWidget::staticMetaObject
                                ? dynamic_cast<ListViewWidget*>(widget)
                                : nullptr) {
        // The columns and rows stay, to be taken again by the showing's inserts: Qt keeps a
        // little memory for every column removed and added again, and rows built anew cost
        // the item model's work for every row at every showing.
        view->KeepForReuse();
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        view->setAllColumnsShowFocus(false);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        const QSignalBlocker quiet(slider);
        slider->setRange(0, 99);
        slider->setValue(0);
    } else if (auto* upDown = widget->metaObject() == &QWidget::staticMetaObject
                                  ? dynamic_cast<UpDownWidget*>(widget)
                                  : nullptr) {
        upDown->SetRange(0, 100);
    }
}
} // namespace

struct CDialog::ResetPlan {
    struct Control {
        CWnd* control;
        const DialogItem* item;
        QRect geometry;
        QString text;
        CString keptText;
    };
    std::vector<Control> controls; // in the template's order
    CString caption;
    QString qCaption;
    DialogUnits units{};
    QSize size;
};

bool CDialog::RestoreParkedControls(bool shown) {
    auto* dialog = static_cast<DialogWidget*>(m_parkedWidget);
    if (!dialog) return false;
    m_parkedWidget = nullptr;
    m_controls = std::move(m_parked);
    m_parked.clear();
    m_impl->widget = dialog;
    if (!m_resetPlan) {
        // Worked out at the first showing again, and kept while these widgets live.
        auto plan = std::make_unique<ResetPlan>();
        plan->caption = CString(m_template.caption);
        plan->qCaption = QString::fromUtf8(m_template.caption);
        plan->units = DialogUnits::For(m_template.font, m_template.pointSize);
        const DialogUnits du = plan->units;
        plan->size = QSize(int(std::lround(m_template.cx * du.x)), int(std::lround(m_template.cy * du.y)));
        int anonymous = -1000;
        for (const DialogItem& item : m_template.items) {
            auto it = m_controls.find(item.id > 0 ? item.id : anonymous--);
            if (it == m_controls.end()) continue;
            QWidget* widget = it->second->Impl()->widget;
            plan->controls.push_back({it->second.get(), &item,
                                      widget ? ControlGeometry(item, du, widget) : QRect(),
                                      QString::fromUtf8(item.text), CString(item.text)});
        }
        m_resetPlan = std::move(plan);
    }
    const ResetPlan& plan = *m_resetPlan;
    m_impl->title = plan.caption;
    if (dialog->windowTitle() != plan.qCaption) dialog->setWindowTitle(plan.qCaption);
    const DialogUnits du = plan.units;
    if (dialog->size() != plan.size) dialog->setFixedSize(plan.size);
    if (!dialog->isEnabled()) dialog->setEnabled(true);
    if (shown) {
        // Over the window it is opened from now, placed as the first time: at the template's
        // place, else centred anew by the dialog itself.
        QWidget* parentWidget = OwnerWindow(m_parent);
        if (dialog->parentWidget() != parentWidget) dialog->setParent(parentWidget, dialog->windowFlags());
        dialog->setAttribute(Qt::WA_Moved, false);
        if (m_template.x >= 0 && m_template.y >= 0 && parentWidget) {
            auto* frame = qobject_cast<QMainWindow*>(parentWidget);
            QWidget* client = frame && frame->centralWidget() ? frame->centralWidget() : parentWidget;
            dialog->move(client->mapToGlobal(
                QPoint(int(std::lround(m_template.x * du.x)), int(std::lround(m_template.y * du.y)))));
        }
    }
    // The focus as in a new dialog: on none yet, the window hands it to the first control.
    if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
    // Every control back as the template made it.
    for (const ResetPlan::Control& c : plan.controls) {
        WindowImpl* impl = c.control->Impl();
        if (impl->widget && impl->kept)
            ResetControl(impl->widget, *impl->kept, *c.item, c.geometry, c.text, c.keptText);
    }
    return true;
}

BOOL CDialog::Create(CWnd* parent, bool visible) {
    if (parent) m_parent = parent;
    CreateControls(false);
    OnInitDialog();
    if (visible && m_impl->widget) m_impl->widget->show();
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_result = result;
    bool wasRunning = m_running;
    m_running = false;
    auto* dialog = static_cast<DialogWidget*>(m_impl->widget.data());
    if (!dialog) return;
    if (wasRunning && dialog->isVisible())
        dialog->Finish(result);
    else if (!wasRunning)
        dialog->hide(); // a modeless dialog just goes out of sight
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnCommand(UINT id) {
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    if (!m_impl->widget) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_failed;
}

CWnd* CDialog::GetDlgItem(int id) const {
    auto it = m_controls.find(id);
    return it == m_controls.end() ? nullptr : it->second.get();
}

void CDialog::SetDlgItemText(int id, const CString& text) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

CString CDialog::GetDlgItemText(int id) const {
    CWnd* c = GetDlgItem(id);
    return c ? c->GetWindowText() : CString();
}

void CDialog::SetDlgItemInt(int id, int value) {
    SetDlgItemText(id, CString(std::to_string(value)));
}

int CDialog::GetDlgItemInt(int id) const {
    return GetDlgItemText(id).ToInt();
}

void CDialog::CheckDlgButton(int id, UINT check) {
    if (auto* b = As<QAbstractButton>(GetDlgItem(id))) b->setChecked(check != 0);
}

UINT CDialog::IsDlgButtonChecked(int id) const {
    auto* b = As<QAbstractButton>(GetDlgItem(id));
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
    for (int id = firstId; id <= lastId; ++id) {
        auto* b = As<QAbstractButton>(GetDlgItem(id));
        if (!b) continue;
        if (QButtonGroup* g = b->group(); g && id != checkId && b->isChecked()) {
            g->setExclusive(false);
            b->setChecked(false);
            g->setExclusive(true);
        } else {
            b->setChecked(id == checkId);
        }
    }
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
    for (int id = firstId; id <= lastId; ++id)
        if (IsDlgButtonChecked(id)) return id;
    return 0;
}

void CDialog::ClickButton(int id) {
    CWnd* control = GetDlgItem(id);
    if (control) platform::detail::HandOverKept(*control->Impl()); // a disabled button takes no click
    auto* b = As<QAbstractButton>(control);
    if (b && b->isEnabled()) b->click();
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    auto* dialog = dynamic_cast<CDialog*>(parent);
    CWnd* control = dialog ? dialog->GetDlgItem(int(id)) : nullptr;
    if (!control || !control->Impl()->widget) return FALSE;
    m_impl->widget = control->Impl()->widget;
    m_impl->setText = control->Impl()->setText;
    m_impl->getText = control->Impl()->getText;
    m_impl->kept = control->Impl()->kept;
    m_parent = parent;
    PreSubclassWindow();
    new ControlHook(this, m_impl->widget);
    return TRUE;
}

void CWnd::SetFont(const CFont* font) {
    if (!font || !m_impl->widget) return;
    QFont q = ToQFont(*font);
    q.setStyleStrategy(QFont::PreferDefault); // controls draw their text smoothly, as the others
    m_impl->widget->setFont(q);
}

void CWnd::GetFont(CFont& font) const {
    const QFont q = m_impl->widget ? m_impl->widget->font() : ToQFont(DefaultFont());
    const int pixels = q.pixelSize() > 0 ? q.pixelSize() : int(std::lround(q.pointSizeF() * 96.0 / 72.0));
    font.DeleteObject();
    font.CreateFont(-pixels, 0, 0, 0, q.weight() >= QFont::Bold ? FW_BOLD : FW_NORMAL, q.italic(),
                    q.underline(), 0, 0, 0, 0, 0, 0, FromQ(q.family()));
}

void CStatic::SetTextColor(COLORREF colour) {
    if (!m_impl->widget) return;
    QPalette palette = m_impl->widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    m_impl->widget->setPalette(palette);
}

COLORREF CStatic::GetTextColor() const {
    return m_impl->widget ? FromQRgb(m_impl->widget->palette().color(QPalette::WindowText).rgb())
                          : RGB(0, 0, 0);
}

void CDataExchange::Fail() {
    m_failed = true;
    // The refused field takes the focus, its text selected, so that the user types anew there.
    CWnd* control = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(m_lastId) : nullptr;
    if (!control) return;
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    control->SetFocus();
}

namespace {
// The template items of the radio group that starts at the control firstId (none when the
// template has no such control).
std::span<const DialogItem> RadioGroup(const CDialog* dialog, int firstId) {
    const auto& items = dialog->Template().items;
    std::size_t first = 0;
    while (first < items.size() && items[first].id != firstId)
        ++first;
    if (first == items.size()) return {};
    std::size_t end = first + 1;
    while (end < items.size() && items[end].kind == DialogControl::RadioButton &&
           !(items[end].style & WS_GROUP))
        ++end;
    return std::span<const DialogItem>(items.data() + first, end - first);
}
} // namespace

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    dx->m_lastId = id;
    if (dx->m_bSaveAndValidate)
        value = dx->m_pDlgWnd->GetDlgItemText(id);
    else
        dx->m_pDlgWnd->SetDlgItemText(id, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    dx->m_lastId = id;
    if (!dx->m_bSaveAndValidate) return dx->m_pDlgWnd->SetDlgItemText(id, CString(std::to_string(value)));
    bool ok = false;
    int v = ToQ(dx->m_pDlgWnd->GetDlgItemText(id)).trimmed().toInt(&ok);
    if (!ok) {
        AfxMessageBox("Please enter an integer.", MB_OK | MB_ICONWARNING);
        dx->Fail();
        return;
    }
    value = v;
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    dx->m_lastId = id;
    if (dx->m_bSaveAndValidate)
        value = int(dx->m_pDlgWnd->IsDlgButtonChecked(id));
    else
        dx->m_pDlgWnd->CheckDlgButton(id, UINT(value != 0));
}

void DDX_Radio(CDataExchange* dx, int id, int& value) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    dx->m_lastId = id;
    const std::span<const DialogItem> group = RadioGroup(dx->m_pDlgWnd, id);
    if (dx->m_bSaveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i)
            if (dx->m_pDlgWnd->IsDlgButtonChecked(group[i].id)) value = int(i);
        return;
    }
    if (group.empty()) return;
    dx->m_pDlgWnd->CheckRadioButton(group.front().id, group.back().id,
                                    value >= 0 && value < int(group.size()) ? group[std::size_t(value)].id
                                                                            : -1);
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    dx->m_lastId = id;
    auto* combo = static_cast<CComboBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (!combo) return;
    if (dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else
        combo->SetCurSel(index);
}

void DDX_CBString(CDataExchange* dx, int id, CString& value) {
    DDX_Text(dx, id, value);
}

void DDX_LBIndex(CDataExchange* dx, int id, int& index) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    dx->m_lastId = id;
    auto* list = static_cast<CListBox*>(dx->m_pDlgWnd->GetDlgItem(id));
    if (!list) return;
    if (dx->m_bSaveAndValidate)
        index = list->GetCurSel();
    else
        list->SetCurSel(index);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // The member stands for the dialog's control from now on.
    CWnd* source = dx->m_pDlgWnd->GetDlgItem(id);
    if (!source) return;
    control.Impl()->widget = source->Impl()->widget;
    control.Impl()->setText = source->Impl()->setText;
    control.Impl()->getText = source->Impl()->getText;
    control.Impl()->kept = source->Impl()->kept;
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    if (!dx->m_bSaveAndValidate || (value >= minValue && value <= maxValue)) return;
    AfxMessageBox(CString("Please enter an integer between " + std::to_string(minValue) + " and " +
                          std::to_string(maxValue) + "."),
                  MB_OK | MB_ICONWARNING);
    dx->Fail();
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int maxChars) {
    if (dx->m_failed) return; // the exchange stops at the first failure
    if (!dx->m_bSaveAndValidate) {
        if (auto* edit = dynamic_cast<CEdit*>(dx->m_pDlgWnd->GetDlgItem(dx->m_lastId)))
            edit->SetLimitText(maxChars);
        return;
    }
    if (value.GetLength() <= maxChars) return;
    AfxMessageBox(CString("Enter no more than " + std::to_string(maxChars) + " characters."),
                  MB_OK | MB_ICONWARNING);
    dx->Fail();
}

// --- Controls

void CButton::SetCheck(int check) {
    if (auto* b = As<QAbstractButton>(this)) b->setChecked(check != 0);
}

int CButton::GetCheck() const {
    auto* b = As<QAbstractButton>(this);
    return b && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CEdit::SetLimitText(int maxChars) {
    if (auto* e = As<QLineEdit>(this)) e->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void CEdit::SetReadOnly(BOOL readOnly) {
    if (auto* e = As<QLineEdit>(this)) e->setReadOnly(readOnly);
    if (auto* m = As<QPlainTextEdit>(this)) m->setReadOnly(readOnly);
}

void CEdit::SetSel(int start, int end) {
    if (auto* e = As<QLineEdit>(this)) {
        if (start < 0)
            e->deselect();
        else
            e->setSelection(start, (end < 0 ? int(e->text().size()) : end) - start);
    }
    if (auto* m = As<QPlainTextEdit>(this)) {
        QTextCursor cursor = m->textCursor();
        cursor.setPosition(std::max(start, 0));
        cursor.setPosition(end < 0 ? int(m->toPlainText().size()) : end, QTextCursor::KeepAnchor);
        m->setTextCursor(cursor);
    }
}

int CEdit::GetLineCount() const {
    if (auto* m = As<QPlainTextEdit>(this)) return m->document()->blockCount();
    return 1;
}

void CEdit::LineScroll(int lines) {
    if (auto* m = As<QPlainTextEdit>(this)) {
        QScrollBar* bar = m->verticalScrollBar();
        bar->setValue(bar->value() + lines);
    }
}

void CEdit::ReplaceSel(const CString& text) {
    if (auto* e = As<QLineEdit>(this)) e->insert(ToQ(text));
    if (auto* m = As<QPlainTextEdit>(this)) m->insertPlainText(ToQ(text));
}

int CComboBox::AddString(const CString& text) {
    auto* c = As<QComboBox>(this);
    if (!c) return CB_ERR;
    c->addItem(ToQ(text));
    return c->count() - 1;
}

int CComboBox::GetCount() const {
    auto* c = As<QComboBox>(this);
    return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const {
    auto* c = As<QComboBox>(this);
    return c && c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    auto* c = As<QComboBox>(this);
    if (!c) return CB_ERR;
    c->setCurrentIndex(index >= 0 && index < c->count() ? index : -1);
    return c->currentIndex() >= 0 ? c->currentIndex() : CB_ERR;
}

void CComboBox::GetLBText(int index, CString& text) const {
    auto* c = As<QComboBox>(this);
    text = c && index >= 0 && index < c->count() ? FromQ(c->itemText(index)) : CString();
}

void CComboBox::ResetContent() {
    if (auto* c = As<QComboBox>(this)) c->clear();
}

int CComboBox::DeleteString(int index) {
    auto* c = As<QComboBox>(this);
    if (!c || index < 0 || index >= c->count()) return CB_ERR;
    c->removeItem(index);
    return c->count();
}

int CComboBox::FindStringExact(int start, const CString& text) const {
    auto* c = As<QComboBox>(this);
    if (!c) return CB_ERR;
    const int n = c->count();
    const int first = start < 0 || start >= n ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        const int i = (first + k) % n;
        if (c->itemText(i) == ToQ(text)) return i;
    }
    return CB_ERR;
}

int CListBox::AddString(const CString& text) {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    auto* item = new QListWidgetItem(ToQ(text));
    l->addItem(item);
    return l->row(item);
}

int CListBox::DeleteString(int index) {
    auto* l = As<QListWidget>(this);
    if (!l || index < 0 || index >= l->count()) return LB_ERR;
    delete l->takeItem(index);
    return l->count();
}

int CListBox::GetCount() const {
    auto* l = As<QListWidget>(this);
    return l ? l->count() : 0;
}

int CListBox::GetCurSel() const {
    auto* l = As<QListWidget>(this);
    return l && l->currentRow() >= 0 && l->currentItem() && l->currentItem()->isSelected() ? l->currentRow()
                                                                                           : LB_ERR;
}

int CListBox::SetCurSel(int index) {
    auto* l = As<QListWidget>(this);
    if (!l) return LB_ERR;
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        l->setCurrentRow(-1);
        return LB_ERR;
    }
    l->setCurrentRow(index);
    return index;
}

void CListBox::GetText(int index, CString& text) const {
    auto* l = As<QListWidget>(this);
    text = l && index >= 0 && index < l->count() ? FromQ(l->item(index)->text()) : CString();
}

void CListBox::ResetContent() {
    if (auto* l = As<QListWidget>(this)) l->clear();
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (auto* u = dynamic_cast<UpDownWidget*>(Impl()->widget.data())) u->SetRange(lower, upper);
}

int CSpinButtonCtrl::SetPos(int position) {
    auto* u = dynamic_cast<UpDownWidget*>(Impl()->widget.data());
    return u ? u->SetPos(position) : 0;
}

void CSpinButtonCtrl::Step(int step) {
    if (auto* u = dynamic_cast<UpDownWidget*>(Impl()->widget.data())) u->Step(step);
}

int CSpinButtonCtrl::GetPos() const {
    auto* u = dynamic_cast<UpDownWidget*>(Impl()->widget.data());
    return u ? u->Pos() : 0;
}

void CSliderCtrl::SetRange(int minimum, int maximum, BOOL) {
    if (auto* s = As<QSlider>(this)) {
        const QSignalBlocker quiet(s);
        s->setRange(minimum, maximum);
    }
}

int CSliderCtrl::SetPos(int position) {
    auto* s = As<QSlider>(this);
    if (!s) return 0;
    const int old = s->value();
    const QSignalBlocker quiet(s);
    s->setValue(position);
    return old;
}

int CSliderCtrl::GetPos() const {
    auto* s = As<QSlider>(this);
    return s ? s->value() : 0;
}

void CSliderCtrl::Drag(int position) {
    platform::detail::HandOverKept(*m_impl); // a disabled slider is not moved
    if (auto* s = As<QSlider>(this); s && s->isEnabled()) s->setValue(position);
}
