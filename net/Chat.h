// The chat window of a running online game: modeless, newest line on top, kept for the run.
#pragma once

#include "CDialog.h"

class WireLink;

class Chat : public CDialog {
  public:
    explicit Chat(CWnd* parent = nullptr);

    enum Control { kText = 1025, kInput = 1026, kSend = 1152, kExit = 8 };

    void SetView(WireLink* view, const CString& userName);
    void AddMessage(const CString& line);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(UINT id) override;
    void OnOK() override;
    void OnCancel() override;
    void OnSendText();
    void OnExit();

    CString m_chatInput;
    CString m_chatText;
    CString m_userName;
    WireLink* m_view = nullptr;
};
