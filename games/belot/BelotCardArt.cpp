// Belot: the face and back pictures of the Belote deck, and each dealt slot's picture.
#include "Belot.h"

#include "CardArtLoader.h"

void Belot::LoadCardArt() {
    // Four players deal the 7 to the ace, two and three players the 9 to the ace.
    const int lowest = BrIgrachi == 4 ? 7 : 9;
    std::vector<UINT> ids;
    for (int suit = 1; suit <= 4; ++suit)
        for (int rank = lowest; rank <= 14; ++rank)
            ids.push_back(UINT(100 * suit + rank));
    if (!CardArtLoader::LoadFaces(ids, BmpLice)) return;
    if (!CardArtLoader::LoadBack(BmpGrab)) return;
    KartiBmp[0] = &BmpGrab;
}

void Belot::LoadCards() {
    const int slots = BrIgrachi == 4 ? 32 : 24;
    for (int slot = 1; slot <= slots; ++slot) {
        const int index = FaceIndex(Karti[std::size_t(slot)], BrIgrachi);
        if (index >= 0) KartiBmp[std::size_t(slot)] = &BmpLice[std::size_t(index)];
    }
}
