/*
 * A modeless chat window. The player's own lines and the lines passed to AddMessage are stamped
 * and put at the top of one read-only text. Own lines also go to the server through the WireLink
 * given by SetView. Exit and Escape only hide the window, so the text is kept for the next
 * showing. Each change first reads the controls into the members and writes them back afterwards,
 * which keeps half-typed input.
 */
#include "Chat.h"

#include "ChatText.h"
#include "Main.h"
#include "MessageBox.h"
#include "Protocol.h"
#include "WireLink.h"

#include <exception>

namespace {
DialogTemplate ChatTemplate() {
    DialogTemplate t{"Chat",
                     194,
                     207,
                     "MS Sans Serif",
                     8,
                     {
                         {Chat::kText, DialogControl::Edit, ES_MULTILINE | ES_READONLY, "", 7, 7, 180, 145},
                         {Chat::kInput, DialogControl::Edit, 0, "", 7, 158, 180, 25},
                         {Chat::kSend, DialogControl::DefPushButton, 0, "Send", 7, 186, 50, 14},
                         {Chat::kExit, DialogControl::PushButton, 0, "Exit", 137, 186, 50, 14},
                     }};
    // The window opens at this fixed position.
    t.x = 300;
    t.y = 100;
    return t;
}
} // namespace

Chat::Chat(CWnd* parent) : CDialog(ChatTemplate(), parent) {}

void Chat::SetView(WireLink* view, const CString& userName) {
    m_view = view;
    m_userName = userName;
}

void Chat::DoDataExchange(CDataExchange* dx) {
    DDX_Text(dx, kInput, m_chatInput);
    DDV_MaxChars(dx, m_chatInput, protocol::kChatMax);
    DDX_Text(dx, kText, m_chatText);
}

BOOL Chat::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(Main::LanguageText("Chat"));
    SetDlgItemText(kExit, Main::LanguageText("Exit"));
    SetDlgItemText(kSend, Main::LanguageText("Send"));
    return TRUE;
}

bool Chat::OnCommand(UINT id) {
    if (id == kSend) {
        OnSendText();
        return true;
    }
    if (id == kExit) {
        OnExit();
        return true;
    }
    return CDialog::OnCommand(id);
}

void Chat::OnOK() {
    OnSendText();
}

void Chat::OnCancel() {
    OnExit(); // the window only hides; its lines stay
}

void Chat::OnExit() {
    ShowWindow(SW_HIDE);
}

void Chat::OnSendText() {
    UpdateData(TRUE);
    if (!m_chatInput.IsEmpty()) {
        if (!chat_text::CheckString(m_chatInput)) {
            AfxMessageBox(Main::LanguageText("Unacceptable characters"));
        } else {
            // Newest first: the stamped line goes in front of the existing text, so after lines A
            // and then B the box shows B above A.
            m_chatText = chat_text::Timestamp() + m_userName + " : " + m_chatInput + "\r\n" + m_chatText;
            // The wire form is "K" followed by the same "name : text" shown here. With no view
            // set, the line only appears locally.
            const CString message = "K" + m_userName + " : " + m_chatInput;
            if (m_view) m_view->SendToServer(message, message.GetLength());
            m_chatInput.Empty();
        }
    }
    // Writes back either the cleared input or, for refused text, the input unchanged so the player
    // can correct it.
    UpdateData(FALSE);
}

void Chat::AddMessage(const CString& line) {
    try {
        // Reading first keeps whatever the player is typing in the input box. Writing back alone
        // would replace it with the member's older value.
        UpdateData(TRUE);
        m_chatText = chat_text::Timestamp() + line + "\r\n" + m_chatText;
        UpdateData(FALSE);
    } catch (const std::exception&) {
        AfxMessageBox("Error");
    }
}
