// The Sound dialog: sounds on or off ("zvuk[0]"), and the stereo setting ("stereo") kept as
// the sound files of the language allow.
#pragma once

#include "Platform.h"

class DlgZvuk : public CDialog {
  public:
    explicit DlgZvuk(CWnd* parent = nullptr);

    enum Control {
        kSound = 1056,
        kIconOn = 1060,
        kIconOff = 1062,
        kStereo = 1123,
        kDownload = 1000,
    };

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnOK() override;

    CButton m_checkStereo;
    CButton m_checkZvuk;
    int m_zvuk = 0;
    int m_stereo = 0;

  private:
    // The icon follows the sound box.
    void ShowIcon(bool on);
};
