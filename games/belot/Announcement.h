// The declaration dialog: the local player confirms a belote, or the announcements found
// in the hand, before they count.
#pragma once

#include "Platform.h"

class Announcement : public CDialog {
  public:
    explicit Announcement(CWnd* parent = nullptr);

    enum Control { kBelote = 1056, kAnnounce1 = 1123, kAnnounce2 = 1165 };

    // Before every showing: a belote (true), or the texts of the two announcements (empty: none).
    void SetData(bool beloteOffered, const CString& text1, const CString& text2);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    // Ends the open dialog as Cancel (also when the online countdown runs out).
    void Close();

    int m_belote = 1;
    int m_announce1 = 1;
    int m_announce2 = 1;
    int m_open = 0; // 1 while up; OK leaves it set for the owner to clear
    bool m_beloteOffered = false;
    CString m_text1;
    CString m_text2;

  private:
    void ShowBox(int id, bool shown, const CString& text);
};
