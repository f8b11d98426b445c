// The result of a Belote deal: per player (or team) the name, belote and announcement texts
// and the deal points, the deal's game points, a result line and the Details button. The
// game fills the members and shows the dialog; the dialog computes nothing.
#pragma once

#include "DlgDetails.h"

#include <array>

// What the three result dialogs share: the Details button opens the deal's cards.
class DealResultDialog : public CDialog {
  public:
    using CDialog::CDialog;
    static constexpr int kDetails = 1097;
    bool OnCommand(UINT id) override;
    virtual void OnDetails() = 0;
};

// Four players in two teams.
class DlgRezultat : public DealResultDialog {
  public:
    explicit DlgRezultat(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnDetails() override;

    CString m_belote1, m_belote2, m_belote3, m_belote4;
    int m_gamePoints1 = 0, m_gamePoints2 = 0;
    CString m_resultText;
    CString m_name1, m_name2, m_name3, m_name4;
    int m_dealPoints1 = 0, m_dealPoints2 = 0;
    CString m_obiava1a, m_obiava4a, m_obiava2a, m_obiava3a, m_obiava1b, m_obiava2b, m_obiava3b, m_obiava4b;
    std::array<std::array<BYTE, 2>, 5> m_counted{}; // [seat][announcement]: it counted
    std::array<int, 9> m_koiVzema{};
    std::array<int, 33> m_izigraniKarti{};
    DlgDetails m_details;
    BYTE m_busy = 0;
};

// Two players.
class DlgRezultatB2P : public DealResultDialog {
  public:
    explicit DlgRezultatB2P(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnDetails() override;

    CString m_belote1, m_belote2;
    int m_gamePoints1 = 0, m_gamePoints2 = 0;
    CString m_name1, m_name2;
    int m_dealPoints1 = 0, m_dealPoints2 = 0;
    CString m_obiava1a, m_obiava2a, m_obiava1b, m_obiava2b;
    CString m_resultText;
    std::array<int, 9> m_koiVzema{};
    std::array<int, 17> m_izigraniKarti{};
    DlgDetails m_details;
};

// Three players.
class DlgRezultatB3P : public DealResultDialog {
  public:
    explicit DlgRezultatB3P(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnDetails() override;

    CString m_name1, m_name3, m_name2;
    CString m_belote1, m_belote2, m_belote3;
    int m_gamePoints1 = 0, m_gamePoints2 = 0, m_gamePoints3 = 0;
    int m_dealPoints1 = 0, m_dealPoints2 = 0, m_dealPoints3 = 0;
    CString m_obiava1a, m_obiava2a, m_obiava3a, m_obiava1b, m_obiava2b, m_obiava3b;
    CString m_resultText;
    std::array<int, 9> m_koiVzema{};
    std::array<int, 25> m_izigraniKarti{};
    DlgDetails m_details;
};
