/*
 * Turns a subclassed static control into a clickable link. PreSubclassWindow builds a plain and an
 * underlined copy of the control's font, sizes the window to its text, and sets the cursor, the
 * tooltip and the first look. Every setter and the hover state then go through ApplyLook, which
 * picks the colour and the font. A hover starts on the first mouse move and ends through a timer
 * that polls the cursor until it leaves; a click opens the address and either marks the link
 * visited or reports the failure.
 */
#include "HyperLink.h"

#include <string>

namespace {
// The system's highlight colour, for a hover colour of -1.
constexpr COLORREF kHighlightColour = RGB(0, 120, 215);

// Deletes any earlier font first, so both fonts can be built again; the height is negated because
// CreateFont reads a negative height as the character height in pixels.
void CopyFont(const CFont& from, CFont& to, bool underline) {
    to.DeleteObject();
    to.CreateFont(-from.PixelHeight(), 0, 0, 0, from.Weight(), from.Italic(), underline, 0, 0, 0, 0, 0, 0,
                  from.Face());
}
} // namespace

HyperLink::HyperLink() = default;

HyperLink::~HyperLink() {
    KillTimer(m_timerId);
}

void HyperLink::PreSubclassWindow() {
    // An empty address falls back to the control's text and an empty text to the address, so a
    // link set up from either side shows and opens something.
    if (m_url.IsEmpty()) m_url = GetWindowText();
    if (GetWindowText().IsEmpty()) SetWindowText(m_url);
    CFont font;
    GetFont(font);
    // The fonts must exist before FitToText runs, because it returns early until the underlined
    // font has a handle.
    CopyFont(font, m_normalFont, false);
    CopyFont(font, m_underlineFont, true);
    FitToText();
    SetHandCursor(m_handCursor);
    SetUnderlineMode(-1);
    m_tip.Create(this);
    m_tip.AddTool(this, m_url);
}

void HyperLink::ApplyLook() {
    if (!GetSafeHwnd()) return;
    // Hover wins over visited: a visited link under the mouse takes the hover colour.
    COLORREF colour = m_over ? m_hoverColor : m_visited ? m_visitedColor : m_normalColor;
    if (colour == kHighlight) colour = kHighlightColour;
    SetTextColor(colour);
    const bool underline = m_underlineMode == 1 || (m_underlineMode == -1 && m_over);
    SetFont(underline ? &m_underlineFont : &m_normalFont);
}

void HyperLink::SetUrl(const CString& url) {
    m_url = url;
    // Before the control exists only the address is stored; PreSubclassWindow then picks it up.
    if (!GetSafeHwnd()) return;
    FitToText();
    m_tip.UpdateTipText(url, this);
}

void HyperLink::SetLinkColors(COLORREF normal, COLORREF visited, COLORREF hover) {
    m_normalColor = normal;
    m_visitedColor = visited;
    m_hoverColor = hover;
    ApplyLook();
}

void HyperLink::SetVisited(bool visited) {
    m_visited = visited;
    ApplyLook();
}

void HyperLink::SetHandCursor(HCURSOR cursor) {
    m_handCursor = cursor ? cursor : LoadCursorResource(IDC_HAND);
    SetWindowCursor(m_handCursor);
}

void HyperLink::SetUnderlineMode(int mode) {
    m_underlineMode = mode;
    ApplyLook();
}

void HyperLink::SetFitToText(bool fit) {
    m_fitToText = fit;
    FitToText();
}

void HyperLink::FitToText() {
    // The text is measured with the underlined font. The window keeps its top-left corner and
    // takes the text's extent as its size.
    if (!GetSafeHwnd() || !m_fitToText || !m_underlineFont.GetSafeHandle()) return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont* old = dc.SelectObject(&m_underlineFont);
    const CSize text = dc.GetTextExtent(GetWindowText());
    dc.SelectObject(old);
    CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, text.cx, text.cy);
}

void HyperLink::OnMouseMove(UINT flags, CPoint point) {
    // Only the first move of a hover changes the look and starts the timer; the timer, polling
    // every 100 ms, is what ends the hover.
    if (!m_over) {
        m_over = true;
        ApplyLook();
        SetTimer(m_timerId, 100);
    }
    CStatic::OnMouseMove(flags, point);
}

void HyperLink::OnTimer(UINT id) {
    if (id != m_timerId) return CStatic::OnTimer(id);
    POINT cursor{};
    GetCursorPos(&cursor);
    // TrackLeave tests against the client rectangle, so the screen position is first turned into
    // client coordinates.
    ScreenToClient(&cursor);
    TrackLeave(cursor);
}

void HyperLink::TrackLeave(POINT point) {
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) return;
    m_over = false;
    KillTimer(m_timerId);
    ApplyLook();
}

void HyperLink::OnClicked() {
    // Both branches reapply the look, so the hover colour and underline drop at once.
    m_over = false;
    const int result = OpenUrl(m_url, SW_SHOW);
    if (result > 32) {
        SetVisited(true);
    } else {
        // On failure the link goes back to unvisited before the message box appears.
        m_visited = false;
        ApplyLook();
        ShowOpenError(result);
    }
}

int HyperLink::OpenUrl(const CString& url, int show) {
    // Only the desktop's handler opens it: no command line is built from the address.
    return ShellExecute(nullptr, "open", url, CString(), CString(), show);
}

CString HyperLink::OpenErrorText(int code) {
    switch (code) {
    case 0:
        return "The operating system is out\nof memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied\naccess to the specified file.";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).";
    case 26:
        return "A sharing violation occurred. ";
    case 27:
        return "The filename association is\nincomplete or invalid.";
    case 28:
        return "The DDE transaction could not\nbe completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not\nbe completed because other DDE transactions\nwere being "
               "processed.";
    case 31:
        return "There is no application associated\nwith the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found.";
    default:
        // Success values above 32 never reach this from OnClicked; any other unlisted code, such
        // as 4, reads "Unknown Error (4) occurred.".
        return CString("Unknown Error (" + std::to_string(code) + ") occurred.");
    }
}

void HyperLink::ShowOpenError(int code) {
    AfxMessageBox("Unable to open hyperlink:\n\n" + OpenErrorText(code), MB_OK | MB_ICONWARNING);
}
