#pragma once

// What libmpv finds out about this machine once, kept for the rest of the
// run: whether a hardware decoder works, which sound output opens, and which
// video output it draws with. libmpv tries every hardware decoding interface
// and every sound output again for each file it opens; on a machine without
// them each try writes errors (some straight to the terminal, by the libraries
// it tries), several per video start, enough to crowd a real error out of the
// log's budget. The first file that shows the answer settles it; later files
// ask for the found decoder and output directly.
//
// The answers only narrow what a player asked for: a player without hardware
// decoding keeps none, and a player whose sound output is set (the tests'
// "null") keeps its own. GUI thread only.

#include <QStringList>

struct mpv_handle;

class MpvRunProbe
{
public:
    // What a player's options ask of libmpv's probing.
    struct Wants
    {
        bool hardwareDecoding = false; // "hwdec" other than "no"
        bool anySoundOutput = false;   // no "ao" given: libmpv tries its list
        bool showsPictures = false;    // "vo" other than "null"
    };

    // Per-file options ("hwdec=no", "ao=null") that carry what was found to
    // a file opened by a player with `wants`; empty while nothing is known.
    static QStringList fileOptions(const Wants &wants);
    // Learns from `handle`, whose file has just begun to play; logs each
    // answer once a run.
    static void learn(mpv_handle *handle, const Wants &wants);
};
