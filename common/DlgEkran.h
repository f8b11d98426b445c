// The Screen dialog: the window size ("ekran") and the table's three colours ("R[0]" to
// "B[2]"), each colour set with three upright sliders and shown at once in a painted preview.
#pragma once

#include "Platform.h"

#include <array>

class DlgEkran : public CDialog {
  public:
    explicit DlgEkran(CWnd* parent = nullptr);

    enum Control {
        kSizeGroup = 1085,
        kSmall = 1010,
        kLarge = 1011,
        kColourGroup = 1086,
        kTable = 1012,
        kFrame = 1013,
        kBackground = 1014,
        kRed = 1074,
        kGreen = 1076,
        kBlue = 1075,
        kRedValue = 1077,
        kGreenValue = 1078,
        kBlueValue = 1079,
    };
    // The preview's corner in client pixels, and the area repainted for it.
    static constexpr RECT kPreviewArea{0, 0, 205, 160};

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnVScroll(int id) override;
    void OnPaint(CDC* dc) override;
    void OnOK() override;

    // The table as the window of size index `size` (0 small, 1 large) shows it.
    void DrawPreview(CDC* dc, int size) const;
    // The size index the dialog opens with for a stored "ekran" and the screen's width.
    static int SizeChoice(int ekran, int screenWidth);

    int m_size = -1;   // 0 "800 * 600", 1 "1024 * 768"
    int m_target = -1; // 0 table, 1 frame, 2 background
    std::array<int, 3> m_R{};
    std::array<int, 3> m_G{};
    std::array<int, 3> m_B{};
    int m_slot = 2; // the colour slot the sliders edit: 0 frame, 1 background, 2 table

  private:
    // The sliders and their labels show the components of the slot edited.
    void ShowSlot();
    void ShowValue(int slider, int value);
    void InvalidatePreview(BOOL erase);
};
