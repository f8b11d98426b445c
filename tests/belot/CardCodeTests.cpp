// The card codes: FaceCode before the contract, SortCode, TrumpCode and all-trumps codes after it.
#include "BelotFixture.h"

using belot_test::Faces;

// Each row traces one card through every code. Sort codes run 11–18 in plain order (7 8 9 J Q K 10
// A). Trump and all-trumps codes follow the order 7 8 Q K 10 A 9 J. Bitmap ids are suit × 100 +
// 7…14. Index2 skips the 7 and 8.
TEST(CardCodes, EachFaceOfClubsInEveryOrder) {
    struct Case {
        const char* card;
        int sort, trump, allTrumps, bitmapId, index2, index4;
    };
    // Worked rows: the 9 of hearts sorts as 33 (suit 3, third in plain order). Its bitmap is 309.
    // Index2 is 2 × 6 + 0 = 12 and index4 is 2 × 8 + 2 = 18.
    const Case cases[] = {
        {"7C", 11, 101, 11, 107, -1, 0},  {"8C", 12, 102, 12, 108, -1, 1}, {"9C", 13, 107, 17, 109, 0, 2},
        {"TC", 17, 105, 15, 110, 1, 3},   {"JC", 14, 108, 18, 111, 2, 4},  {"QC", 15, 103, 13, 112, 3, 5},
        {"KC", 16, 104, 14, 113, 4, 6},   {"AC", 18, 106, 16, 114, 5, 7},  {"AS", 48, 106, 46, 414, 23, 31},
        {"9H", 33, 107, 37, 309, 12, 18},
    };
    for (const Case& c : cases) {
        const int face = Faces(c.card)[0];
        SCOPED_TRACE(c.card);
        EXPECT_EQ(Belot::SortCode(face), c.sort);
        EXPECT_EQ(Belot::TrumpCode(face), c.trump);
        EXPECT_EQ(Belot::AllTrumpsCode(face), c.allTrumps);
        EXPECT_EQ(Belot::FaceBitmapId(face), c.bitmapId);
        EXPECT_EQ(Belot::FaceIndex(face, 2), c.index2);
        // Three players use the same 24-card indices as two.
        EXPECT_EQ(Belot::FaceIndex(face, 3), c.index2);
        EXPECT_EQ(Belot::FaceIndex(face, 4), c.index4);
    }
}

// Contracts 1–4 are the suits, 5 and 6 the others. Only a card of the contract's own suit gets a
// code above 100. Every held code maps back to its face and keeps its plain sort code.
TEST(CardCodes, ContractCodesGoBackToTheirFaces) {
    for (int contract = 1; contract <= 6; ++contract)
        for (int suit = 1; suit <= 4; ++suit)
            for (int face = 1; face <= 8; ++face) {
                // The suit is the tens digit and the face the units digit; suit 3 and face 6 give
                // 36, the queen of hearts.
                const int code = suit * 10 + face;
                const int held = Belot::CodeForContract(code, contract);
                EXPECT_EQ(held > 100, contract == suit) << code << " under " << contract;
                EXPECT_EQ(Belot::FaceCodeOf(held, contract), code) << code << " under " << contract;
                EXPECT_EQ(Belot::PlainSortCode(held, contract), Belot::SortCode(code));
            }
}

// Under contract 6 the queen and king of hearts keep 33 and 34, so all-trumps codes stay below
// 100.
TEST(CardCodes, TheTrumpQueenAndKingAre103And104AndStrengthFollowsTheCode) {
    EXPECT_EQ(Belot::CodeForContract(Faces("QH")[0], 3), 103);
    EXPECT_EQ(Belot::CodeForContract(Faces("KH")[0], 3), 104);
    EXPECT_EQ(Belot::CodeForContract(Faces("QH")[0], 6), 33);
    EXPECT_EQ(Belot::CodeForContract(Faces("KH")[0], 6), 34);
    // Plain order 7 8 9 J Q K 10 A, trump order 7 8 Q K 10 A 9 J.
    const auto plain = Faces("7D 8D 9D JD QD KD TD AD");
    const auto trumps = Faces("7D 8D QD KD TD AD 9D JD");
    // Each adjacent pair must rise: contract 5 in plain order, contracts 2 and 6 in trump order.
    for (std::size_t i = 1; i < plain.size(); ++i) {
        EXPECT_LT(Belot::CodeForContract(plain[i - 1], 5), Belot::CodeForContract(plain[i], 5));
        EXPECT_LT(Belot::CodeForContract(trumps[i - 1], 2), Belot::CodeForContract(trumps[i], 2));
        EXPECT_LT(Belot::CodeForContract(trumps[i - 1], 6), Belot::CodeForContract(trumps[i], 6));
    }
}

TEST(CardCodes, CodesThatAreNoCard) {
    // These are not cards: 0 and negatives, face 0 (10, 20), face 9 (19), suit 5 (50), and trump
    // codes (101, 148), which are not face codes.
    for (int code : {0, -11, 10, 19, 20, 50, 101, 148}) {
        EXPECT_EQ(Belot::SortCode(code), 0) << code;
        EXPECT_EQ(Belot::TrumpCode(code), 0) << code;
        EXPECT_EQ(Belot::FaceBitmapId(code), 0) << code;
        EXPECT_EQ(Belot::FaceIndex(code, 4), -1) << code;
        EXPECT_EQ(Belot::CodeForContract(code, 3), 0) << code;
    }
    // Trump codes end at 108, so 109 has no face. Under contract 5 no code above 100 is valid.
    EXPECT_EQ(Belot::FaceCodeOf(109, 3), 0);
    EXPECT_EQ(Belot::FaceCodeOf(101, 5), 0) << "no trumps in a no-trump deal";
}
