#include "Internal.h"
#include "Platform.h"
#include "TestKit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
enum { kFirst = 1001, kSecond, kThird, kCheck = 1010, kName = 1020, kNumber, kSpin, kCombo = 1030, kList };

DialogTemplate SampleTemplate() {
    return {"Sample",
            160,
            120,
            "MS Sans Serif",
            8,
            {
                {-1, DialogControl::GroupBox, 0, "Choice", 5, 2, 70, 52},
                {kFirst, DialogControl::RadioButton, WS_GROUP, "First", 10, 12, 60, 10},
                {kSecond, DialogControl::RadioButton, 0, "Second", 10, 24, 60, 10},
                {kThird, DialogControl::RadioButton, 0, "Third", 10, 36, 60, 10},
                {kCheck, DialogControl::CheckBox, WS_GROUP, "Sound", 80, 12, 60, 10},
                {kName, DialogControl::Edit, WS_BORDER, "", 80, 26, 70, 12},
                {kNumber, DialogControl::Edit, WS_BORDER | ES_CENTER, "", 80, 42, 30, 12},
                {kSpin, DialogControl::UpDown, 0, "", 111, 42, 10, 12},
                {kCombo, DialogControl::ComboBox, 0, "", 5, 60, 70, 60},
                {kList, DialogControl::ListBox, WS_BORDER, "", 80, 60, 70, 34},
                {IDOK, DialogControl::DefPushButton, 0, "OK", 50, 100, 50, 14},
                {IDCANCEL, DialogControl::PushButton, 0, "Cancel", 105, 100, 50, 14},
            }};
}

class SampleDialog : public CDialog {
  public:
    SampleDialog() : CDialog(SampleTemplate()) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
        for (const char* s : {"Clubs", "Hearts"})
            combo->AddString(s);
        combo->SetCurSel(m_suit);
        auto* list = static_cast<CListBox*>(GetDlgItem(kList));
        list->AddString("ann");
        list->AddString("bob");
        static_cast<CSpinButtonCtrl*>(GetDlgItem(kSpin))->SetRange(5, 100);
        GetDlgItem(kThird)->EnableWindow(FALSE);
        initialised = true;
        return TRUE;
    }
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Radio(dx, kFirst, m_choice);
        DDX_Check(dx, kCheck, m_sound);
        DDX_Text(dx, kName, m_name);
        DDV_MaxChars(dx, m_name, 10);
        DDX_Text(dx, kNumber, m_speed);
        DDV_MinMaxInt(dx, m_speed, 5, 100);
        DDX_CBIndex(dx, kCombo, m_suit);
    }
    bool OnCommand(UINT id) override {
        if (id == kSecond) secondClicks++;
        return CDialog::OnCommand(id);
    }

    int m_choice = 0, m_sound = 1, m_speed = 40, m_suit = 1;
    CString m_name = "Ivan";
    bool initialised = false;
    int secondClicks = 0;
};
} // namespace

TEST(Dialog, NoWidgetsBeforeItIsShownAndMembersSurviveShowings) {
    kit::ScriptedUi ui;
    SampleDialog dialog;
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.GetDlgItem(kName), nullptr);
    ui.dialogScript = [](CDialog& d) {
        auto& s = static_cast<SampleDialog&>(d);
        EXPECT_TRUE(s.initialised);
        EXPECT_EQ(d.GetDlgItemText(kName), CString("Ivan")) << "members reach the controls";
        EXPECT_EQ(d.GetDlgItemText(kNumber), CString("40"));
        EXPECT_EQ(d.GetCheckedRadioButton(kFirst, kThird), kFirst);
        EXPECT_FALSE(d.GetDlgItem(kThird)->IsWindowEnabled());
        d.ClickButton(kThird); // disabled: nothing happens
        d.ClickButton(kSecond);
        d.ClickButton(kCheck);
        d.SetDlgItemText(kName, "Maria");
        d.GetDlgItem(kCheck)->ShowWindow(SW_HIDE);
        static_cast<CSpinButtonCtrl*>(d.GetDlgItem(kSpin))->SetPos(500); // clamped to its range
        d.ClickButton(IDOK);
        return IDCANCEL; // ignored: the dialog already ended
    };
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_choice, 1);
    EXPECT_EQ(dialog.m_sound, 0);
    EXPECT_EQ(dialog.m_name, CString("Maria"));
    EXPECT_EQ(dialog.m_speed, 100);
    EXPECT_EQ(dialog.secondClicks, 1);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "widgets go with the showing";

    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(kName), CString("Maria"));
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(kCombo))->GetCount(), 2)
            << "the lists are filled anew";
        EXPECT_TRUE(d.GetDlgItem(kCheck)->Impl()->widget->isVisibleTo(d.Impl()->widget))
            << "every showing starts from the template";
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(Dialog, FailedValidationKeepsTheDialogOpen) {
    kit::ScriptedUi ui;
    SampleDialog dialog;
    ui.dialogScript = [](CDialog& d) {
        // The refused field takes the focus from wherever it was, its text selected.
        auto* number = qobject_cast<QLineEdit*>(d.GetDlgItem(kNumber)->Impl()->widget.data());
        for (const char* typed : {"3", "abc"}) {
            d.GetDlgItem(kName)->SetFocus();
            d.SetDlgItemText(kNumber, typed);
            d.ClickButton(IDOK);
            EXPECT_TRUE(static_cast<SampleDialog&>(d).IsModalRunning());
            EXPECT_EQ(kit::FocusedControl(d), kNumber) << typed;
            EXPECT_EQ(number->selectedText(), QString(typed));
        }
        d.SetDlgItemText(kName, "a name that is too long");
        EXPECT_EQ(d.GetDlgItemText(kName), CString("a name tha")) << "the edit holds at most 10";
        return IDCANCEL;
    };
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.messageBoxes.size(), 2u);
    EXPECT_EQ(ui.messageBoxes[0], CString("Please enter an integer between 5 and 100."));
    EXPECT_EQ(ui.messageBoxes[1], CString("Please enter an integer."));
    EXPECT_EQ(dialog.m_speed, 3) << "members up to the failing field are read";
}

TEST(Dialog, LayoutInDialogUnitsAndLook) {
    kit::ScriptedUi ui;
    SampleDialog dialog;
    ui.dialogScript = [](CDialog& d) {
        RECT r;
        d.GetClientRect(&r);
        EXPECT_EQ(r.right, 240);  // 160 units × 1.5
        EXPECT_EQ(r.bottom, 195); // 120 units × 1.625
        CWnd* ok = d.GetDlgItem(IDOK);
        RECT b;
        ok->GetClientRect(&b);
        EXPECT_EQ(b.right, 75);
        EXPECT_EQ(b.bottom, 23);
        return IDOK;
    };
    dialog.DoModal();
}

// The real nested loop: a timer keeps firing while the dialog runs, and ends it.
TEST(Dialog, ModalLoopKeepsTimersRunning) {
    SampleDialog dialog;
    struct Ticker : CWnd {
        void OnTimer(UINT) override {
            if (++ticks == 3 && dialog->IsModalRunning()) {
                dialog->GetDlgItem(kName)->SetWindowText("Petar");
                snapshot = kit::SaveBuffer(dialog, "sample-dialog");
                dialog->ClickButton(IDOK);
            }
        }
        SampleDialog* dialog = nullptr;
        int ticks = 0;
        std::string snapshot;
    } ticker;
    ticker.dialog = &dialog;
    ticker.SetTimer(1, 1);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_GE(ticker.ticks, 3);
    EXPECT_EQ(dialog.m_name, CString("Petar"));
    EXPECT_FALSE(ticker.snapshot.empty());
}

// A button repaints itself inside its click, before the click is reported; that repaint must
// not run the dialog's own painting (a dialog that shows its members while painting would
// otherwise undo the click).
TEST(Dialog, ControlRepaintsDoNotRunTheDialogsPainting) {
    struct Painter : SampleDialog {
        void OnPaint(CDC*) override { ++paints; }
        int paints = 0;
    } dialog;
    dialog.Create(nullptr, true);
    QApplication::processEvents();
    dialog.UpdateWindow();
    QWidget* radio = dialog.GetDlgItem(kSecond)->Impl()->widget;
    radio->repaint();
    const int before = dialog.paints;
    EXPECT_GE(before, 1);
    radio->repaint();
    EXPECT_EQ(dialog.paints, before);
    dialog.Invalidate();
    dialog.Impl()->widget->repaint();
    EXPECT_EQ(dialog.paints, before + 1) << "invalidating the dialog paints it again";
    dialog.DestroyWindow();
}

// On screen, a dialog shown again keeps its widgets and starts from its template: what the
// first showing changed in its controls is gone, what the members hold comes back.
TEST(Dialog, ShownAgainItKeepsItsWidgetsAndStartsFromItsTemplate) {
    SampleDialog dialog;
    struct Ticker : CWnd {
        void OnTimer(UINT) override {
            if (!dialog->IsModalRunning() || !dialog->Impl()->widget->isVisible()) return;
            CDialog& d = *dialog;
            if (++showings == 1) {
                window = d.Impl()->widget;
                edit = d.GetDlgItem(kName)->Impl()->widget;
                d.ClickButton(kCheck);
                d.GetDlgItem(kCheck)->ShowWindow(SW_HIDE);
                d.GetDlgItem(kFirst)->EnableWindow(FALSE);
                d.SetDlgItemText(IDCANCEL, "Stop");
                static_cast<CListBox*>(d.GetDlgItem(kList))->AddString("carl");
                d.SetDlgItemText(kName, "Maria");
            } else {
                EXPECT_EQ(d.Impl()->widget, window) << "the same window";
                EXPECT_EQ(d.GetDlgItem(kName)->Impl()->widget, edit) << "the same edit";
                EXPECT_EQ(d.GetDlgItemText(kName), CString("Maria")) << "the member";
                EXPECT_EQ(d.IsDlgButtonChecked(kCheck), BST_UNCHECKED) << "the member";
                EXPECT_TRUE(d.GetDlgItem(kCheck)->IsWindowVisible());
                EXPECT_TRUE(d.GetDlgItem(kFirst)->IsWindowEnabled());
                EXPECT_FALSE(d.GetDlgItem(kThird)->IsWindowEnabled());
                EXPECT_EQ(d.GetDlgItemText(IDCANCEL), CString("Cancel"));
                EXPECT_EQ(static_cast<CListBox*>(d.GetDlgItem(kList))->GetCount(), 2);
            }
            d.ClickButton(IDOK);
        }
        SampleDialog* dialog = nullptr;
        int showings = 0;
        QWidget* window = nullptr;
        QWidget* edit = nullptr;
    } ticker;
    ticker.dialog = &dialog;
    ticker.SetTimer(1, 1);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_sound, 0);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(ticker.showings, 2);
}

namespace {
// A drop-down list over two buttons, none of them the template's default.
class PickDialog : public CDialog {
  public:
    PickDialog()
        : CDialog(DialogTemplate{"Pick",
                                 160,
                                 90,
                                 "MS Sans Serif",
                                 8,
                                 {
                                     {kCombo, DialogControl::ComboBox, 0, "", 5, 5, 100, 70},
                                     {kList, DialogControl::ListBox, WS_BORDER, "", 5, 25, 100, 40},
                                     {kFirst, DialogControl::PushButton, 0, "More", 5, 70, 50, 14},
                                     {IDOK, DialogControl::PushButton, 0, "OK", 105, 70, 50, 14},
                                 }}) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* combo = static_cast<CComboBox*>(GetDlgItem(kCombo));
        combo->ResetContent();
        combo->AddString("All");
        combo->SetCurSel(0);
        return TRUE;
    }
};

// What a player sees of a dialog that is up: each control's place and which button is the
// default. (The focus comes with the window's activation, which may follow later.)
struct Look {
    std::vector<QRect> places;
    std::vector<bool> defaults;
    bool operator==(const Look&) const = default;
};

Look LookOf(const CDialog& d) {
    Look look;
    for (const DialogItem& item : d.Template().items) {
        QWidget* w = d.GetDlgItem(item.id)->Impl()->widget;
        look.places.push_back(w->geometry());
        auto* button = qobject_cast<QPushButton*>(w);
        look.defaults.push_back(button && button->isDefault());
    }
    return look;
}
} // namespace

// Shown again and closed as a player does, a dialog comes up as it did the first time: a
// drop-down list one line high over the list below it, and the same default button.
TEST(Dialog, ShownAgainItsDropDownListAndDefaultButtonAreAsAtFirst) {
    PickDialog dialog;
    struct Ticker : CWnd {
        void OnTimer(UINT) override {
            if (!dialog->IsModalRunning() || !dialog->Impl()->widget->isVisible()) return;
            looks.push_back(LookOf(*dialog));
            dialog->Impl()->widget->close(); // as Escape or the close button
        }
        CDialog* dialog = nullptr;
        std::vector<Look> looks;
    } ticker;
    ticker.dialog = &dialog;
    ticker.SetTimer(1, 1);
    for (int showing = 0; showing < 3; ++showing)
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(ticker.looks.size(), 3u);
    const Look& first = ticker.looks[0];
    EXPECT_LT(first.places[0].bottom(), first.places[1].top()) << "the list lies below the box";
    EXPECT_TRUE(first.defaults[2]) << "the first button after the focus";
    EXPECT_TRUE(ticker.looks[1] == first);
    EXPECT_TRUE(ticker.looks[2] == first);
}

// A text set while the edit is out of sight reads back as set, and the edit shows it when it
// comes into sight.
TEST(Dialog, TextSetInAHiddenEditReadsBackAndIsShown) {
    SampleDialog dialog;
    dialog.Create(nullptr, false);
    CWnd* name = dialog.GetDlgItem(kName);
    auto* edit = qobject_cast<QLineEdit*>(name->Impl()->widget.data());
    ASSERT_NE(edit, nullptr);
    for (const char* text : {"Petar", "", "Stoyan"}) {
        name->SetWindowText(text);
        EXPECT_EQ(name->GetWindowText(), CString(text));
    }
    static_cast<CEdit*>(name)->SetLimitText(4);
    name->SetWindowText("Mariana");
    EXPECT_EQ(name->GetWindowText(), CString("Mari")) << "cut to the edit's limit";
    dialog.ShowWindow(SW_SHOW);
    QApplication::processEvents();
    EXPECT_EQ(edit->text(), QString("Mari"));
    name->ShowWindow(SW_HIDE);
    name->SetWindowText("Ivan");
    EXPECT_EQ(name->GetWindowText(), CString("Ivan"));
    name->ShowWindow(SW_SHOW);
    EXPECT_EQ(edit->text(), QString("Ivan"));
    dialog.DestroyWindow();
}

namespace {
// Counts the enabled-state changes a widget hears of.
class EnabledChanges : public QObject {
  public:
    explicit EnabledChanges(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) ++count;
        return false;
    }
};

// The sample dialog with room for more set-up and for a click handler of the test's own.
class SetUpDialog : public SampleDialog {
  public:
    BOOL OnInitDialog() override {
        SampleDialog::OnInitDialog();
        if (setUp) setUp(*this);
        return TRUE;
    }
    bool OnCommand(UINT id) override {
        if (id == kSecond && onSecond) onSecond(*this);
        return SampleDialog::OnCommand(id);
    }
    std::function<void(SetUpDialog&)> setUp, onSecond;
    CButton alias; // stands for a control, as a member bound with DDX_Control
};

QWidget* WidgetOf(const CDialog& d, int id) {
    return d.GetDlgItem(id)->Impl()->widget.data();
}
} // namespace

// Shown again, a control that every showing disables stays disabled and hears of no change in
// between, and one the template enables and nothing touches stays enabled, unchanged too.
TEST(Dialog, ShownAgainAControlHearsOnlyOfWhatDiffers) {
    kit::ScriptedUi ui;
    SampleDialog dialog;
    struct Watch {
        int id;
        bool enabled;
        EnabledChanges* changes;
    } watches[] = {{kThird, false, nullptr}, {kFirst, true, nullptr}, {IDOK, true, nullptr}};
    ui.dialogScript = [&](CDialog& d) {
        for (Watch& w : watches) {
            EXPECT_EQ(WidgetOf(d, w.id)->isEnabled(), w.enabled) << w.id;
            w.changes = new EnabledChanges(WidgetOf(d, w.id));
        }
        return IDCANCEL;
    };
    dialog.DoModal();
    int showings = 0;
    ui.dialogScript = [&](CDialog& d) {
        ++showings;
        for (const Watch& w : watches) {
            EXPECT_EQ(bool(d.GetDlgItem(w.id)->IsWindowEnabled()), w.enabled) << w.id;
            EXPECT_EQ(WidgetOf(d, w.id)->isEnabled(), w.enabled) << w.id;
            EXPECT_EQ(w.changes->count, 0) << w.id;
        }
        return IDCANCEL;
    };
    dialog.DoModal();
    dialog.DoModal();
    EXPECT_EQ(showings, 2);
}

// While the dialog is set up, what the program reads back is what it has just set, through the
// control or a member that stands for it; the dialog comes up showing it.
TEST(Dialog, StateSetWhileTheDialogIsSetUpReadsBackAndIsShown) {
    kit::ScriptedUi ui;
    SetUpDialog dialog;
    dialog.setUp = [](SetUpDialog& d) {
        CWnd* first = d.GetDlgItem(kFirst);
        EXPECT_FALSE(first->EnableWindow(FALSE)) << "it was enabled";
        EXPECT_FALSE(first->IsWindowEnabled());
        EXPECT_TRUE(first->EnableWindow(FALSE)) << "it was disabled";
        EXPECT_TRUE(first->EnableWindow(TRUE));
        EXPECT_TRUE(first->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(kThird)->IsWindowEnabled()) << "disabled just before";

        CWnd* check = d.GetDlgItem(kCheck);
        check->ShowWindow(SW_HIDE);
        EXPECT_TRUE(check->IsWindowHidden());
        EXPECT_FALSE(check->ShowWindow(SW_SHOW)) << "not visible while the dialog is not";
        EXPECT_FALSE(check->IsWindowHidden());
        EXPECT_FALSE(check->IsWindowVisible());
        d.GetDlgItem(IDOK)->ShowWindow(SW_HIDE);

        EXPECT_EQ(d.GetDlgItemText(IDCANCEL), CString("Cancel"));
        d.SetDlgItemText(IDCANCEL, "Stop");
        EXPECT_EQ(d.GetDlgItemText(IDCANCEL), CString("Stop"));
        EXPECT_EQ(d.GetDlgItem(IDCANCEL)->GetWindowText(), CString("Stop"));
        CString read;
        CDataExchange dx(&d, TRUE);
        DDX_Text(&dx, IDCANCEL, read);
        EXPECT_EQ(read, CString("Stop"));

        d.SetDlgItemText(kNumber, "77");
        EXPECT_EQ(d.GetDlgItemText(kNumber), CString("77"));
        auto* spin = static_cast<CSpinButtonCtrl*>(d.GetDlgItem(kSpin));
        EXPECT_EQ(spin->GetPos(), 77) << "the up-down reads what its edit was given";
        spin->SetPos(500); // clamped to its range
        EXPECT_EQ(d.GetDlgItemText(kNumber), CString("100"));

        CDataExchange bind(&d, FALSE);
        DDX_Control(&bind, kSecond, d.alias);
        d.alias.EnableWindow(FALSE);
        d.alias.SetWindowText("Two");
        EXPECT_FALSE(d.GetDlgItem(kSecond)->IsWindowEnabled());
        EXPECT_EQ(d.GetDlgItemText(kSecond), CString("Two"));
    };
    ui.dialogScript = [](CDialog& d) {
        EXPECT_TRUE(WidgetOf(d, kFirst)->isEnabled());
        EXPECT_FALSE(WidgetOf(d, kThird)->isEnabled());
        EXPECT_FALSE(WidgetOf(d, kCheck)->isHidden());
        EXPECT_TRUE(WidgetOf(d, IDOK)->isHidden());
        EXPECT_EQ(static_cast<QAbstractButton*>(WidgetOf(d, IDCANCEL))->text(), QString("Stop"));
        EXPECT_FALSE(WidgetOf(d, kSecond)->isEnabled());
        EXPECT_EQ(static_cast<QAbstractButton*>(WidgetOf(d, kSecond))->text(), QString("Two"));
        EXPECT_EQ(d.GetDlgItemText(kNumber), CString("100"));
        EXPECT_EQ(d.GetDlgItemText(kName), static_cast<SetUpDialog&>(d).m_name);
        d.ClickButton(IDOK);
        return IDOK;
    };
    for (int showing = 0; showing < 2; ++showing) {
        dialog.m_speed = 40;
        dialog.m_name = showing == 0 ? "Ivan" : ""; // the edit's text goes, too
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_speed, 100);
    }
}

// Once the dialog is up, a change from a click handler or a script reaches the widget at once.
TEST(Dialog, AControlChangedWhileTheDialogIsUpChangesAtOnce) {
    kit::ScriptedUi ui;
    SetUpDialog dialog;
    dialog.onSecond = [](SetUpDialog& d) {
        d.GetDlgItem(kCheck)->EnableWindow(FALSE);
        d.GetDlgItem(kFirst)->ShowWindow(SW_HIDE);
        d.SetDlgItemText(IDOK, "Done");
    };
    ui.dialogScript = [](CDialog& d) {
        d.ClickButton(kSecond);
        EXPECT_FALSE(WidgetOf(d, kCheck)->isEnabled());
        EXPECT_TRUE(WidgetOf(d, kFirst)->isHidden());
        EXPECT_EQ(static_cast<QAbstractButton*>(WidgetOf(d, IDOK))->text(), QString("Done"));
        d.GetDlgItem(kThird)->EnableWindow(TRUE);
        d.GetDlgItem(kFirst)->ShowWindow(SW_SHOW);
        d.SetDlgItemText(IDCANCEL, "Stop");
        EXPECT_TRUE(WidgetOf(d, kThird)->isEnabled());
        EXPECT_FALSE(WidgetOf(d, kFirst)->isHidden());
        EXPECT_EQ(static_cast<QAbstractButton*>(WidgetOf(d, IDCANCEL))->text(), QString("Stop"));
        return IDCANCEL;
    };
    for (int showing = 0; showing < 2; ++showing)
        dialog.DoModal();
}

// A control that the last showing left disabled takes the focus and the click that this
// showing's set-up gives it after enabling it.
TEST(Dialog, AControlEnabledAgainWhileSetUpTakesFocusAndClicks) {
    kit::ScriptedUi ui;
    SetUpDialog dialog;
    ui.dialogScript = [](CDialog& d) {
        d.GetDlgItem(kName)->EnableWindow(FALSE);
        d.GetDlgItem(kSecond)->EnableWindow(FALSE);
        return IDCANCEL;
    };
    dialog.DoModal();
    dialog.setUp = [](SetUpDialog& d) {
        d.GetDlgItem(kName)->SetFocus();
        d.ClickButton(kSecond);
    };
    ui.dialogScript = [](CDialog& d) {
        EXPECT_EQ(kit::FocusedControl(d), kName);
        return IDCANCEL;
    };
    dialog.DoModal();
    EXPECT_EQ(dialog.secondClicks, 1);
}

namespace {
// A list view over an OK button.
DialogTemplate ListTemplate(const char* caption) {
    return DialogTemplate{caption,
                          160,
                          100,
                          "MS Sans Serif",
                          8,
                          {
                              {kList, DialogControl::ListView, WS_BORDER, "", 5, 5, 150, 70},
                              {IDOK, DialogControl::DefPushButton, 0, "OK", 55, 80, 50, 14},
                          }};
}

// A list view filled at each showing with as many columns as `columns` says.
class SheetDialog : public CDialog {
  public:
    SheetDialog() : CDialog(ListTemplate("Sheet")) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
        for (int c = 0; c < columns; ++c)
            list->InsertColumn(
                c, CString(("Player" + std::to_string(c + 1) + "-" + std::to_string(showing)).c_str()),
                LVCFMT_LEFT, c == 0 ? 90 : -1);
        list->InsertItem(0, "7");
        return TRUE;
    }
    int columns = 0;
    int showing = 0;
};
} // namespace

// A list view shown again takes its columns anew from the showing's inserts: more, fewer or
// as many as the last time, each with its heading and width, and no column left over.
TEST(Dialog, AListShownAgainHasOnlyTheColumnsOfThisShowing) {
    SheetDialog dialog;
    std::vector<CString> seen;
    int widthOfFirst = 0;
    platform::SetDialogScript([&](CDialog& d) {
        auto* list = static_cast<CListCtrl*>(d.GetDlgItem(kList));
        CString headings;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            headings += list->GetColumnHeading(c) + ";";
        seen.push_back(headings + CString(std::to_string(list->GetItemCount()).c_str()));
        if (list->GetColumnCount() > 0)
            widthOfFirst = static_cast<QTreeWidget*>(list->Impl()->widget.data())->columnWidth(0);
        return IDOK;
    });
    const int columns[] = {3, 3, 2, 4, 0};
    for (int i = 0; i < 5; ++i) {
        dialog.columns = columns[i];
        dialog.showing = i;
        dialog.DoModal();
    }
    platform::SetDialogScript(nullptr);
    const std::vector<CString> expected = {"Player1-0;Player2-0;Player3-0;1",
                                           "Player1-1;Player2-1;Player3-1;1", "Player1-2;Player2-2;1",
                                           "Player1-3;Player2-3;Player3-3;Player4-3;1", "1"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(widthOfFirst, 90) << "the first column's width as inserted";
}

namespace {
// A list view filled at each showing from `rows`, column by column (as the score sheet does):
// every row's first cell through InsertItem, the others through SetItemText; "" leaves a cell
// without text.
class RowsDialog : public CDialog {
  public:
    RowsDialog() : CDialog(ListTemplate("Rows")) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(kList));
        for (int c = 0; c < columns; ++c)
            list->InsertColumn(c, CString(std::to_string(c).c_str()), LVCFMT_LEFT, 40);
        for (int c = 0; c < columns; ++c)
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const CString text(rows[r][std::size_t(c)].c_str());
                if (c == 0) {
                    EXPECT_EQ(list->InsertItem(int(r), text), int(r));
                } else if (!text.IsEmpty()) {
                    EXPECT_TRUE(list->SetItemText(int(r), c, text));
                }
            }
        EXPECT_FALSE(list->SetItemText(int(rows.size()), 0, "x")) << "no such row";
        if (selectFirst) list->SetSelectionMark(0);
        return TRUE;
    }
    int columns = 3;
    std::vector<std::vector<std::string>> rows;
    bool selectFirst = false;
};

// Each row's texts as the list's model holds them, cells without text marked "-".
std::vector<std::string> ModelRows(QTreeWidget* view) {
    std::vector<std::string> out;
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        std::string row;
        QTreeWidgetItem* item = view->topLevelItem(r);
        for (int c = 0; c < view->columnCount(); ++c) {
            const QVariant cell = item->data(c, Qt::DisplayRole);
            row += (cell.isValid() ? cell.toString().toStdString() : "-") + ";";
        }
        out.push_back(row);
    }
    return out;
}
} // namespace

// A list view shown again holds the rows and texts of this showing only, as a new list would:
// rows added, dropped, changed, cells left without text, a new match's empty sheet, and no
// selection carried over.
TEST(Dialog, AListShownAgainHoldsOnlyTheRowsOfThisShowing) {
    using Rows = std::vector<std::vector<std::string>>;
    struct Showing {
        int columns;
        Rows rows;
        std::vector<std::string> expected;
    };
    const Showing showings[] = {
        {3, {{"1", "2", "3"}}, {"1;2;3;"}},
        {3, {{"1", "2", "3"}, {"4", "5", "6"}}, {"1;2;3;", "4;5;6;"}},
        {3, {{"1", "2", "3"}, {"4", "9", "6"}, {"7", "8", "0"}}, {"1;2;3;", "4;9;6;", "7;8;0;"}},
        {3, {{"1", "", "3"}, {"4", "9", ""}}, {"1;-;3;", "4;9;-;"}},
        {3, {}, {}},
        {3, {{"5", "5", "5"}}, {"5;5;5;"}},
        {2, {{"5", "6", ""}, {"7", "8", ""}}, {"5;6;", "7;8;"}},
        {3, {{"5", "6", ""}}, {"5;6;-;"}},
    };
    RowsDialog dialog;
    std::vector<std::vector<std::string>> seen;
    std::vector<int> marks;
    platform::SetDialogScript([&](CDialog& d) {
        auto* list = static_cast<CListCtrl*>(d.GetDlgItem(kList));
        seen.push_back(ModelRows(static_cast<QTreeWidget*>(list->Impl()->widget.data())));
        marks.push_back(list->GetSelectionMark());
        return IDOK;
    });
    for (const Showing& showing : showings) {
        dialog.columns = showing.columns;
        dialog.rows = showing.rows;
        dialog.selectFirst = !showing.rows.empty();
        dialog.DoModal();
    }
    // Shown once more without marking a row: none is selected.
    dialog.selectFirst = false;
    dialog.DoModal();
    platform::SetDialogScript(nullptr);
    ASSERT_EQ(seen.size(), std::size(showings) + 1);
    for (std::size_t i = 0; i < std::size(showings); ++i)
        EXPECT_EQ(seen[i], showings[i].expected) << "showing " << i;
    EXPECT_EQ(seen.back(), showings[std::size(showings) - 1].expected);
    EXPECT_EQ(marks.back(), -1) << "no row selected from the last showing";
}
