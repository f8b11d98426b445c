// Plays the numbered wave files of the games: the voice of a seat, the card sound, the
// dice and the connection chime.
#pragma once

#include "CString.h"

class cSound {
  public:
    virtual ~cSound() = default;

    // Plays sound `number` on `channel` ("center", "left", "right"); voice 1 is the woman's
    // set (number + 100). Returns when the sound has ended, except the card sound (0).
    void Play(int number, const CString& channel, int stereo, int voice);

    // The file Play would play, without ".wav", relative to the data folder.
    static CString PathFor(int number, const CString& channel, int stereo, int voice,
                           const CString& language);
};
