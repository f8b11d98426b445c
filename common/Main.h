// The common base of every game, and the shell's own holder of settings, colours, cursors
// and the title (the view's m_main).
#pragma once

#include "DlgEkran.h"
#include "DlgKarti.h"
#include "DlgPlayerNames.h"
#include "DlgSkorost.h"
#include "DlgStatistika.h"
#include "DlgZvuk.h"
#include "OnlineStart.h"
#include "Platform.h"
#include "WireLink.h"
#include "cSound.h"

#include <array>

class Main {
  public:
    Main();
    virtual ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // --- The running game as the view sees it. The view routes its events here and passes
    // itself with each call; a game overrides what it reacts to, the rest does nothing.
    virtual void InitSp() {} // starts a game against the computer
    virtual void Draw(CDC* dc);
    virtual void DrawNames(CDC* dc);
    virtual void OnLButtonDown(CWnd* view, int x, int y);
    virtual void OnLButtonUp(CWnd* view, int x, int y);
    virtual void OnMouseMove(CWnd* view, int x, int y);
    virtual void OnRButtonDown(CWnd* view, int x, int y);
    virtual void OnTimer1(CWnd* view);
    virtual void OnTimer2(CWnd* view);
    virtual void OnTimer3(CWnd* view);
    virtual void OnTimer4(CWnd* view);
    virtual void OnTimer7(CWnd* view);
    // The local player may play the card in this hand slot now.
    virtual bool CanPlayCard(int slot) const;
    // The cursor over a point of the table, from the shell's cursors.
    virtual HCURSOR ChooseCursor(POINT point, const Main& shell) const;
    // Open Cards: the other hands face up or down.
    virtual void ToggleOpenCards(CWnd* view);
    // Scoring: the game's score sheet.
    virtual void ShowScoring();
    // How many hand cards the digit keys reach (0: the keys do nothing).
    virtual int DigitKeyCards() const { return 0; }
    // An in-game message ("$" + letter) from the server; the game reads its fields through
    // the link. A game without online play ignores it.
    virtual void ReceiveMessage(CWnd* view, WireLink& link, const CString& letter);
    // Starts this game online through the server connection `link`, as its creator or as a
    // joiner; the game keeps the link for its own messages. False when the game has no
    // online play (nothing is started then).
    virtual bool StartOnline(CWnd* view, WireLink& link, const OnlineStart& start);
    // Leaving this online game now abandons a match under way: the server is told "M"
    // before the farewell "D".
    virtual bool LeavingAbandonsMatch() const { return false; }
    // The server connection of this online game is gone: the dialogs that wait for the
    // player close, and the game sends nothing more (not even over a later connection).
    virtual void OnlineConnectionLost() { m_link = nullptr; }
    // The game has other hands that Open Cards can turn face up.
    virtual bool OffersOpenCards() const { return true; }
    // Loads the card pictures named in the profile into the game's bitmaps (a game without
    // cards has none).
    virtual void LoadCardArt() {}
    // The status title of the contract being played ("A game of … declared by …"); empty
    // when the game has none now, and the game's own name stands in the title.
    virtual CString ContractTitle() const { return CString(); }

    // Sends one in-game message through the online link; false (and traced) when there is
    // no link or every try failed.
    bool SendOnline(const CString& message);
    WireLink* m_link = nullptr; // the server connection of an online game, else null

    // Restarts a view timer at the interval of speed setting `speedKey` (tenths of a second).
    void RestartTimer(CWnd* view, UINT id, int speedKey, int defaultSpeed) const;
    // Restarts a view timer at the interval of its own speed setting.
    void RestartTimer(CWnd* view, UINT id) const { RestartTimer(view, id, int(id), 15); }
    // Repaints the card-sized area whose top-left corner is `at`.
    void InvalidateCard(CWnd* view, POINT at) const;

    // Digit key N: a click one pixel inside the local player's hand card N.
    void PressDigit(CWnd* view, int n);

    // --- Settings and set-up
    void InitMain();     // the view's own Main only
    void LoadSettings(); // every Main, and again at each game's start
    // The colour slots first..last (0 frame, 1 background, 2 table) from the profile.
    void ReadColours(int firstSlot, int lastSlot);

    // --- Helpers for the games' answers to the view
    // Strictly inside the card at the slot's home position (ClickXY).
    bool InsideCard(int slot, POINT point) const;
    // A hand card's cursor: playable, the player's turn but not this card, or another's turn.
    HCURSOR CardCursor(int slot, const Main& shell) const;
    // Turns OpenCards over and repaints the occupied slots first..last.
    void FlipOpenCards(CWnd* view, int first, int last);

    // --- Table drawing and card flight
    void CreateFixedBrushes();
    void CreateBrushes();
    void RecreateBrushes();
    void DrawTable(CDC* dc);
    void RestoreCorners(CDC* dc, int x, int y, const COLORREF colours[12]);
    void ReadCorners(CDC* dc, int x, int y, COLORREF colours[12]);
    // Paints a card picture at `at`, keeping the table's colour in its rounded corners;
    // inverted for a pressed look. Nothing without a picture.
    void PaintCard(CDC* dc, const CBitmap* bitmap, POINT at, bool inverted = false);
    void DrawStrelka(CDC* dc, int seat);
    void StartCardMove(POINT from, POINT to, int slot);
    void MoveCard();

    // --- Title, marquee and small services
    void SetTitleBar(const CString& title, const CString& marquee);
    void ScrollTitle();
    static CString GetBidName(int code);
    int RandNumber(int n);
    int RandKoiZapochva(int n);
    static CString GetVersion();
    static CString GetVersionNumber();
    static CString IntToString(int value);

    // --- Move queue and ignore list
    void WriteMessage(const CString& message);
    CString ReadMessage();
    bool CheckMessage() const;
    void ClearMessages();
    void LoadIgnoreList();
    bool IsIgnored(const CString& name) const;

    // --- Language texts
    static CString GetLanguage();
    static void SetLanguage(const CString& name);
    static CString GetDefaultLanguage();
    // Looked up once per language and kept: a repeated lookup costs a hash lookup.
    static const CString& LanguageText(const CString& text);
    // The Yes/No question after a match: the "New Game" key is also the menu's caption,
    // so the question mark is added here rather than in the language table.
    static CString NewGameQuestion();

    // --- Sound sets of the current language
    static bool HaveStereoSounds();
    static int GetVoices();

    // The number of names the ignore list holds and consults.
    static constexpr int kIgnoreCapacity = 1000;
    static constexpr int kQueueCapacity = 100;

    // --- Fields
    std::array<int, 3> R{};
    std::array<int, 3> G{};
    std::array<int, 3> B{};
    CString Title;
    CString Title2;
    HCURSOR CursorNormal = nullptr;
    HCURSOR CursorPlay = nullptr;
    HCURSOR CursorNo = nullptr;
    HCURSOR CursorWait = nullptr;
    HCURSOR CursorCurrent = nullptr;
    int Zvuk = 0;
    int TargetX = 0, TargetY = 0;
    std::array<CString, kQueueCapacity> Messages;
    std::array<CString, kIgnoreCapacity> Ignore;
    BYTE IgnoreLoaded = 0;
    std::array<BYTE, 5> Gotovnost{}; // per seat 2..4: ready for the next deal
    int BrIgrachi = 0;
    int MoveSlot = 0;
    BYTE MoveFlag = 0;
    std::array<int, 56> Karti{}; // slots 1..52 (0 the deck); the largest game uses up to 55
    BYTE IsServer = 0;
    CBitmap BmpGrab;
    std::array<CBitmap, 56> BmpLice;
    std::array<CBitmap*, 57> KartiBmp{};
    std::array<POINT, 57> KartiXY{};
    std::array<POINT, 57> ClickXY{};
    std::array<POINT, 5> MasaXY{}; // per seat 1..4: where its card lands on the table
    std::array<POINT, 11> StrelkaXY{};
    int CardWidth = 0;
    int CardHeight = 0;
    CBrush BrushFrame, BrushShadow;
    CPen PenShadow;
    std::array<POINT, 11> RazdavachXY{};
    CBrush BrushBackground, BrushTable, BrushWhite, BrushGrey70, BrushGrey90, BrushGrey80, BrushBlue;
    CPen PenGrey70, PenGrey90, PenGrey80, PenBlack, PenFrame;
    int StrelkaKam = 0;
    std::array<BYTE, 3> BezVziatka{};
    int Stereo = 0;
    BYTE PauseAllowed = 0;
    int DeckDepth = 0;
    int Naddavane = 0;
    BYTE AutomaticRelease = 0;
    std::array<POINT, 11> BalonXY{};
    int KoiRazdava = 0;
    int KoiPuskaParvi = 0;
    int KoiENaRed = 0;
    float MoveX = 0, MoveY = 0;
    int Vreme = 0;
    int VremeStart = 0;
    int AnimationSpeed = 0;
    float StepX = 0, StepY = 0;
    int Rekontra = 0;
    int Kontra = 0;
    int OpenCards = 0;
    int Faza = 0;
    std::array<POINT, 11> NameXY{};
    BYTE Online = 0;
    BYTE Local = 0;
    BYTE FirstDealing = 0;
    BYTE SecondDealing = 0;
    std::array<CString, 11> Name;
    std::array<std::array<BYTE, 9>, 5> Obiavil{};
    int BrVziatki = 0;
    std::array<int, 11> AiMode{}; // per seat: the computer player's leading plan
    std::array<std::array<BYTE, 5>, 5> Signal{};
    std::array<std::array<BYTE, 5>, 5> SuitMark{};
    std::array<std::array<BYTE, 5>, 5> Niama{};
    int TretiPuska = 0, ChetvartiPuska = 0, ParviPuska = 0, VtoriPuska = 0;
    std::array<int, 5> MasaKarta{};     // per seat 1..4: the card it put on the table in this trick
    std::array<BYTE, 5> OnlineIgrach{}; // per seat 2..4: a remote person sits there
    DlgStatistika m_dlgStatistika;
    DlgPlayerNames m_dlgPlayerNames;
    DlgSkorost m_dlgSkorost;
    DlgZvuk m_dlgZvuk;
    DlgKarti m_dlgKarti;
    DlgEkran m_dlgEkran;
    cSound Sound;
    std::array<int, 5> Glas{};
    std::array<int, 17> KoiVzema{};
    std::array<int, 57> IzigraniKarti{};
    std::array<POINT, 72> TablePoints{};
};

// The decimal text of an integer, for classes that hold no Main.
CString IntToString(int value);
