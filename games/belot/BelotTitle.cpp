// Belot: the status title of the contract being played.
#include "Belot.h"

CString Belot::ContractTitle() const {
    if (Naddavane <= 0 || Naddavane > 8) return CString();
    const CString contract = LanguageText("A game of") + " " + GetBidName(Naddavane) + " ";
    const auto name = [this](int seat) { return LanguageText(Name[std::size_t(seat)]); };
    if (Kontra == 0 && Rekontra == 0) {
        // The highest seat that bid the contract in this deal; seat 1 when no other did.
        int declarer = 1;
        for (int seat = 2; seat <= std::min(BrIgrachi, 4); ++seat)
            if (Obiavil[std::size_t(seat)][std::size_t(Naddavane)] == 1) declarer = seat;
        return contract + LanguageText("declared by") + " " + name(declarer);
    }
    const int doubler = Kontra > 0 ? Kontra : Rekontra;
    if (doubler <= 0 || doubler > 4) return Title;
    return contract + LanguageText("with") + " " + GetBidName(Kontra > 0 ? 7 : 8) + " " +
           LanguageText("declared by") + " " + name(doubler);
}
