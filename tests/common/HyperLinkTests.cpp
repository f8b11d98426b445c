/*
 * Tests HyperLink, a control subclassed onto a dialog's static items, through a two-link dialog
 * run under kit::ScriptedUi. ScriptedUi calls dialogScript while the dialog is modal and records
 * shell opens and message boxes. The tests cover how text and address fill in for each other, the
 * hover state with its timer, opening on click, and the texts for open errors.
 */
#include "HyperLink.h"
#include "TestKit.h"

#include <gtest/gtest.h>

namespace {
constexpr const char* kAddress = "https://example.org/rules.html";

// A dialog with two links: one with an address and no text, one with a text only.
class LinkDialog : public CDialog {
  public:
    LinkDialog()
        : CDialog(DialogTemplate{
              "Links",
              160,
              60,
              "MS Sans Serif",
              8,
              {
                  {1001, DialogControl::Static, 0, "", 10, 10, 140, 10},
                  {1002, DialogControl::Static, 0, "file:///tmp/our-page.html", 10, 30, 140, 10},
              }}) {}
    // The address is set before item 1001 is subclassed, and the first test expects that empty
    // static to show it.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        address.SetUrl(kAddress);
        address.SubclassDlgItem(1001, this);
        text.SubclassDlgItem(1002, this);
        return TRUE;
    }
    HyperLink address;
    HyperLink text;
};

// Reads the window's current font into a CFont and returns its underline flag.
bool Underlined(const CWnd& window) {
    CFont font;
    window.GetFont(font);
    return font.Underline();
}
} // namespace

TEST(HyperLink, TextAndAddressTakeEachOther) {
    kit::ScriptedUi ui;
    LinkDialog dialog;
    ui.dialogScript = [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItemText(1001), CString(kAddress)) << "the address stands for the missing text";
        EXPECT_EQ(dialog.text.GetUrl(), CString("file:///tmp/our-page.html"));
        // Mode -1 leaves the link without underline until the pointer is over it, as the hover
        // test shows. Mode 1 keeps it underlined.
        EXPECT_EQ(dialog.address.GetUnderlineMode(), -1);
        EXPECT_EQ(dialog.address.GetTextColor(), RGB(0, 0, 238));
        EXPECT_FALSE(Underlined(dialog.address));
        EXPECT_NE(dialog.address.GetHandCursor(), nullptr);
        EXPECT_FALSE(kit::SaveBuffer(&d, "hyperlink").empty());
        return IDCANCEL;
    };
    dialog.DoModal();
}

TEST(HyperLink, HoverUnderlinesAndLeavingRestores) {
    kit::ScriptedUi ui;
    LinkDialog dialog;
    ui.dialogScript = [&](CDialog&) {
        HyperLink& link = dialog.address;
        link.OnMouseMove(0, CPoint(2, 2));
        EXPECT_TRUE(Underlined(link));
        EXPECT_EQ(link.GetTextColor(), RGB(255, 0, 0));
        EXPECT_TRUE(link.HasTimer(100));
        EXPECT_FALSE(kit::SaveBuffer(&dialog, "hyperlink_hover").empty());
        // TrackLeave is given the pointer position directly. A point inside keeps the hover, while
        // one outside restores the colour, removes the underline and stops timer 100.
        link.TrackLeave(POINT{2, 2});
        EXPECT_TRUE(Underlined(link)) << "still over it";
        link.TrackLeave(POINT{-5, 2});
        EXPECT_FALSE(Underlined(link));
        EXPECT_EQ(link.GetTextColor(), RGB(0, 0, 238));
        EXPECT_FALSE(link.HasTimer(100));
        link.SetUnderlineMode(1);
        EXPECT_TRUE(Underlined(link)) << "always underlined";
        return IDCANCEL;
    };
    dialog.DoModal();
}

TEST(HyperLink, ClickOpensTheAddressThroughTheShellOnly) {
    // Runs once with the shell succeeding and once failing. The address is handed over both times,
    // but the link is marked visited only on success, and a failure shows a single message box.
    for (bool opens : {true, false}) {
        kit::ScriptedUi ui;
        ui.shellOpens = opens;
        LinkDialog dialog;
        ui.dialogScript = [&](CDialog&) {
            dialog.address.OnClicked();
            return IDCANCEL;
        };
        dialog.DoModal();
        EXPECT_EQ(ui.openedAddresses, std::vector<CString>{kAddress});
        EXPECT_EQ(dialog.address.IsVisited(), opens);
        if (opens) {
            EXPECT_TRUE(ui.messageBoxes.empty());
        } else {
            EXPECT_EQ(ui.messageBoxes, std::vector<CString>{"Unable to open hyperlink:\n\n"
                                                            "There is no application associated\n"
                                                            "with the given filename extension."});
        }
    }
}

TEST(HyperLink, OpenErrorTexts) {
    // These codes map to fixed sentences, the first one ending in a space. Code 33 falls back to a
    // text that holds its number.
    EXPECT_EQ(HyperLink::OpenErrorText(26), CString("A sharing violation occurred. "));
    EXPECT_EQ(HyperLink::OpenErrorText(2), CString("The specified file was not found."));
    EXPECT_EQ(HyperLink::OpenErrorText(33), CString("Unknown Error (33) occurred."));
}
