// The Cards dialog: the face set, the back group and one design of it, chosen from the
// plug-ins in the program's plug-in folder, with the faces and designs painted. The owner
// sets m_face, m_back and m_grab before it opens and reads them after Save.
#pragma once

#include "Platform.h"

#include <array>

class DlgKarti : public CDialog {
  public:
    explicit DlgKarti(CWnd* parent = nullptr);

    enum Control {
        kFaceGroup = 1087,
        kBackGroup = 1088,
        kFaceList = 1027,
        kBackList = 1031,
        kFirstName = 1105, // names of designs 1 to 8: 1105 .. 1112
        kGetMore = 1103,
    };
    static constexpr int kMaxDesigns = 8;
    static constexpr int kMaxLibraries = 49;
    static constexpr int kPicture[2] = {71, 96};

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnSelChange(int id) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnPaint(CDC* dc) override;

    // Paints the four faces and every design of the chosen back group, the chosen design
    // framed and the pressed one inverted; names the designs.
    void DrawPreview(CDC* dc);

    CComboBox m_comboBack;
    CComboBox m_comboFace;
    int m_grab = 1;
    CString m_face;
    CString m_back;
    std::array<CString, 50> m_faceLibs;              // entry k (1..49): the k-th face set found
    std::array<CString, 50> m_backLibs;              // entry k (1..49): the k-th back group found
    std::array<POINT, kMaxDesigns + 1> m_designXY{}; // where design d was drawn, (-1000, -1000) if not
    int m_pressed = 0;                               // the design under the pressed button, 0 none

  private:
    // Lists the plug-ins "prefix_1" .. "prefix_49" that load, selecting `chosen`.
    void ListLibraries(const char* prefix, std::array<CString, 50>& libs, CComboBox& list,
                       const CString& chosen);
    // The design at a point, 0 when none.
    int DesignAt(CPoint point) const;
    void InvalidateDesign(int design);
};
