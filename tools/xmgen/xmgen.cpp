// xmgen: writes the program's music, a short original chiptune loop, as a
// FastTracker 2 extended module (XM 1.04).
//
//   xmgen OUTPUT_FILE
//
// Everything is made here: the four-bar progressions, the tunes and the
// instrument samples (single-cycle waves and synthesised drums). The output is
// byte-identical from run to run, so the committed resource can be rebuilt.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Little-endian byte writer

class Bytes {
public:
    void u8(unsigned v) { FData.push_back(static_cast<std::uint8_t>(v)); }
    void u16(unsigned v)
    {
        u8(v & 0xFF);
        u8((v >> 8) & 0xFF);
    }
    void u32(std::uint32_t v)
    {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    // A fixed-size text field, padded with zero bytes (FT2 pads names so).
    void text(const std::string& s, std::size_t size, char pad = '\0')
    {
        for (std::size_t i = 0; i < size; ++i)
            u8(i < s.size() ? static_cast<unsigned char>(s[i]) : static_cast<unsigned char>(pad));
    }
    void zeros(std::size_t n) { FData.insert(FData.end(), n, 0); }
    void append(const std::vector<std::uint8_t>& other) { FData.insert(FData.end(), other.begin(), other.end()); }
    std::size_t size() const { return FData.size(); }
    const std::vector<std::uint8_t>& data() const { return FData; }

private:
    std::vector<std::uint8_t> FData;
};

// ---------------------------------------------------------------------------
// Notes: XM numbers them from 1 (C-0); 97 releases the note.

constexpr int KeyOff = 97;

int note(const char* name)
{
    // "C-4", "F#5": letter, sharp or dash, octave.
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int semitone = base[name[0] - 'A'];
    if (name[1] == '#')
        ++semitone;
    const int octave = name[2] - '0';
    return octave * 12 + semitone + 1;
}

// ---------------------------------------------------------------------------
// Samples

// Pitched waves are one cycle of this many frames, looped. Played at C-4 the
// tracker steps through a sample at 8363 frames a second, so a 64-frame cycle
// sounds an octave below C-4; a relative note of +12 puts it back in tune.
constexpr int CycleFrames = 64;
constexpr int CycleRelativeNote = 12;

// Drums are rendered at the rate a relative note of +12 plays them at C-4.
constexpr double DrumRate = 8363.0 * 2.0;
constexpr int DrumRelativeNote = 12;

struct Sample {
    std::string Name;
    std::vector<int> Frames;  // signed, within the range of the bit depth
    bool SixteenBit = false;
    bool Looped = false;
    int Volume = 64;    // 0..64
    int Panning = 128;  // 0..255
    int RelativeNote = 0;
    int FineTune = 0;
};

struct EnvelopePoint {
    int Tick;
    int Value;  // 0..64
};

struct Instrument {
    std::string Name;
    Sample Wave;
    std::vector<EnvelopePoint> Volume;  // empty: no envelope
    int FadeOut = 0;
    int VibratoDepth = 0;
    int VibratoRate = 0;
    int VibratoSweep = 0;
};

// A reproducible noise source (16-bit Galois LFSR).
class Noise {
public:
    double next()
    {
        const unsigned lsb = FState & 1u;
        FState >>= 1;
        if (lsb)
            FState ^= 0xB400u;
        return static_cast<double>(FState) / 32767.5 - 1.0;
    }

private:
    unsigned FState = 0xACE1u;
};

std::vector<int> cycle(double (*shape)(double), int amplitude)
{
    std::vector<int> out(CycleFrames);
    for (int i = 0; i < CycleFrames; ++i)
        out[i] = static_cast<int>(std::lround(shape(static_cast<double>(i) / CycleFrames) * amplitude));
    return out;
}

double triangle(double p) { return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p; }
double pulse50(double p) { return p < 0.5 ? 1.0 : -1.0; }
double pulse25(double p) { return p < 0.25 ? 1.0 : -1.0; }
double saw(double p) { return 1.0 - 2.0 * p; }
// A square softened by a little triangle: round but still bright.
double leadShape(double p) { return 0.65 * pulse50(p) + 0.35 * triangle(p); }
// Triangle with a touch of saw for a bass that carries on small speakers.
double bassShape(double p) { return 0.75 * triangle(p) + 0.25 * saw(p); }

std::vector<int> kick()
{
    const int frames = static_cast<int>(DrumRate * 0.30);
    std::vector<int> out(frames);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = i / DrumRate;
        const double freq = 45.0 + 115.0 * std::exp(-t * 28.0);  // the falling thump
        phase += freq / DrumRate;
        const double amp = std::exp(-t * 9.0);
        double v = std::sin(2.0 * std::numbers::pi * phase) * amp;
        if (t < 0.004)
            v += 0.35 * (1.0 - t / 0.004);  // the beater's click
        out[i] = static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 30000.0));
    }
    return out;
}

std::vector<int> snare()
{
    const int frames = static_cast<int>(DrumRate * 0.22);
    std::vector<int> out(frames);
    Noise noise;
    double low = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = i / DrumRate;
        low += 0.45 * (noise.next() - low);  // takes the hiss off the top
        const double rattle = low * std::exp(-t * 16.0);
        const double body = triangle(std::fmod(t * 185.0, 1.0)) * std::exp(-t * 30.0);
        const double v = 0.75 * rattle + 0.45 * body;
        out[i] = static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 26000.0));
    }
    return out;
}

std::vector<int> hihat()
{
    const int frames = static_cast<int>(DrumRate * 0.06);
    std::vector<int> out(frames);
    Noise noise;
    double previous = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = i / DrumRate;
        const double n = noise.next();
        const double bright = 0.5 * (n - previous);  // first difference: a crude high-pass
        previous = n;
        const double v = bright * std::exp(-t * 70.0);
        out[i] = static_cast<int>(std::lround(std::clamp(v, -1.0, 1.0) * 24000.0));
    }
    return out;
}

std::vector<Instrument> instruments()
{
    std::vector<Instrument> list;

    Instrument bass;
    bass.Name = "Bass";
    bass.Wave = {"triangle+saw", cycle(bassShape, 110), false, true, 58, 128, CycleRelativeNote, 0};
    bass.Volume = {{0, 64}, {3, 54}, {12, 38}, {60, 20}, {120, 0}};
    bass.FadeOut = 0x600;
    list.push_back(bass);

    Instrument lead;
    lead.Name = "Lead";
    lead.Wave = {"square/triangle", cycle(leadShape, 100), false, true, 36, 150, CycleRelativeNote, 0};
    lead.Volume = {{0, 40}, {2, 64}, {8, 50}, {48, 42}, {160, 20}};
    lead.FadeOut = 0x700;
    lead.VibratoDepth = 3;
    lead.VibratoRate = 18;
    lead.VibratoSweep = 40;
    list.push_back(lead);

    Instrument arp;
    arp.Name = "Arpeggio";
    arp.Wave = {"pulse 25%", cycle(pulse25, 90), false, true, 26, 100, CycleRelativeNote, 0};
    arp.Volume = {{0, 56}, {3, 42}, {12, 24}, {30, 14}};
    arp.FadeOut = 0x800;
    list.push_back(arp);

    Instrument k;
    k.Name = "Kick";
    k.Wave = {"kick", kick(), true, false, 64, 128, DrumRelativeNote, 0};
    list.push_back(k);

    Instrument s;
    s.Name = "Snare";
    s.Wave = {"snare", snare(), true, false, 44, 136, DrumRelativeNote, 0};
    list.push_back(s);

    Instrument h;
    h.Name = "Hi-hat";
    h.Wave = {"hi-hat", hihat(), true, false, 30, 160, DrumRelativeNote, 0};
    list.push_back(h);

    return list;
}

// Instrument numbers as the patterns use them (1-based).
enum : int { InsBass = 1, InsLead, InsArp, InsKick, InsSnare, InsHat };

// ---------------------------------------------------------------------------
// Patterns

constexpr int Channels = 4;
constexpr int Rows = 64;
constexpr int RowsPerBar = 16;
enum : int { ChBass = 0, ChLead, ChArp, ChDrums };

struct Cell {
    int Note = 0;
    int Instrument = 0;
    int Volume = 0;  // volume column byte; 0x10 + v sets volume v
    int Effect = 0;
    int Param = 0;
};

using Pattern = std::array<std::array<Cell, Channels>, Rows>;

void put(Pattern& p, int row, int channel, int noteValue, int instrument, int volume = -1)
{
    Cell& c = p[row][channel];
    c.Note = noteValue;
    c.Instrument = instrument;
    if (volume >= 0)
        c.Volume = 0x10 + volume;
}

// A chord in the arpeggio channel: a base note and two offsets in semitones,
// run by the tracker's arpeggio effect on every row of the bar.
struct Chord {
    const char* Bass;  // root for the bass line
    const char* Arp;   // lowest note of the voicing
    int Up1, Up2;
};

const Chord Am{"A-2", "E-4", 5, 8};  // E A C
const Chord F{"F-2", "F-4", 4, 7};   // F A C
const Chord C{"C-3", "E-4", 3, 8};   // E G C
const Chord G{"G-2", "D-4", 5, 9};   // D G B
const Chord Em{"E-2", "E-4", 3, 7};  // E G B

void chords(Pattern& p, const std::array<Chord, 4>& bars, bool sparseArp)
{
    for (int bar = 0; bar < 4; ++bar) {
        const Chord& ch = bars[bar];
        const int first = bar * RowsPerBar;
        const int root = note(ch.Bass);
        // Driving eighths: root and octave, with the fifth as a pickup.
        const int steps[8] = {0, 12, 0, 12, 0, 12, 7, 12};
        for (int i = 0; i < 8; ++i)
            put(p, first + i * 2, ChBass, root + steps[i], InsBass, i % 2 == 0 ? 64 : 44);

        const int arpNote = note(ch.Arp);
        for (int r = 0; r < RowsPerBar; ++r) {
            Cell& c = p[first + r][ChArp];
            const int every = sparseArp ? 4 : 2;
            if (r % every == 0)
                put(p, first + r, ChArp, arpNote, InsArp, r % 4 == 0 ? 48 : 34);
            c.Effect = 0x0;
            c.Param = (ch.Up1 << 4) | ch.Up2;
        }
    }
}

enum class Groove { Intro, Main, Fill };

void drums(Pattern& p, int bar, Groove groove)
{
    const int first = bar * RowsPerBar;
    if (groove == Groove::Intro) {
        put(p, first + 0, ChDrums, note("C-4"), InsKick);
        put(p, first + 8, ChDrums, note("C-4"), InsKick);
        for (int r : {2, 4, 6, 10, 12, 14})
            put(p, first + r, ChDrums, note("C-4"), InsHat, r % 4 == 2 ? 64 : 36);
        return;
    }
    put(p, first + 0, ChDrums, note("C-4"), InsKick);
    put(p, first + 2, ChDrums, note("C-4"), InsHat, 48);
    put(p, first + 4, ChDrums, note("C-4"), InsSnare);
    put(p, first + 6, ChDrums, note("C-4"), InsHat, 48);
    put(p, first + 8, ChDrums, note("C-4"), InsKick);
    put(p, first + 10, ChDrums, note("C-4"), InsHat, 40);
    put(p, first + 11, ChDrums, note("C-4"), InsKick, 44);
    if (groove == Groove::Fill) {
        // A snare roll growing into the next bar.
        put(p, first + 12, ChDrums, note("C-4"), InsSnare, 40);
        put(p, first + 13, ChDrums, note("C-4"), InsSnare, 48);
        put(p, first + 14, ChDrums, note("C-4"), InsSnare, 56);
        put(p, first + 15, ChDrums, note("C-4"), InsSnare, 64);
    } else {
        put(p, first + 12, ChDrums, note("C-4"), InsSnare);
        put(p, first + 14, ChDrums, note("C-4"), InsHat, 48);
    }
}

struct Tone {
    int Row;           // row within the pattern
    const char* Name;  // "off" releases the note
};

void melody(Pattern& p, const std::vector<Tone>& tones)
{
    for (const Tone& t : tones) {
        const std::string name = t.Name;
        if (name == "off")
            put(p, t.Row, ChLead, KeyOff, 0);
        else
            put(p, t.Row, ChLead, note(t.Name), InsLead);
    }
}

std::vector<Pattern> patterns()
{
    std::vector<Pattern> list(4);

    // 0: the intro, chords and drums only; closes with a snare roll.
    chords(list[0], {Am, F, C, G}, true);
    for (int bar = 0; bar < 3; ++bar)
        drums(list[0], bar, Groove::Intro);
    drums(list[0], 3, Groove::Fill);

    // 1: the verse tune over the same progression.
    chords(list[1], {Am, F, C, G}, false);
    for (int bar = 0; bar < 4; ++bar)
        drums(list[1], bar, Groove::Main);
    melody(list[1],
           {
               {0, "E-5"},  {4, "C-5"},  {6, "D-5"},  {8, "E-5"},  {12, "A-5"}, {14, "G-5"}, {16, "F-5"}, {20, "E-5"},
               {22, "C-5"}, {24, "A-4"}, {30, "C-5"}, {32, "G-5"}, {36, "E-5"}, {38, "G-5"}, {40, "C-6"}, {44, "B-5"},
               {46, "G-5"}, {48, "D-5"}, {56, "B-4"}, {58, "D-5"}, {60, "G-5"}, {63, "off"},
           });

    // 2: the lift: IV V iii vi, climbing higher.
    chords(list[2], {F, G, Em, Am}, false);
    for (int bar = 0; bar < 3; ++bar)
        drums(list[2], bar, Groove::Main);
    drums(list[2], 3, Groove::Fill);
    melody(list[2], {
                        {0, "A-5"},  {4, "G-5"},  {6, "F-5"},  {8, "C-6"},  {12, "A-5"}, {16, "B-5"}, {20, "A-5"},
                        {22, "G-5"}, {24, "D-6"}, {28, "B-5"}, {32, "G-5"}, {38, "B-5"}, {40, "E-6"}, {44, "D-6"},
                        {46, "B-5"}, {48, "C-6"}, {52, "B-5"}, {54, "G-5"}, {56, "A-5"}, {62, "off"},
                    });

    // 3: the verse again, turning on the last bar to lead back to the top.
    chords(list[3], {Am, F, C, G}, false);
    for (int bar = 0; bar < 4; ++bar)
        drums(list[3], bar, Groove::Main);
    melody(list[3],
           {
               {0, "E-5"},  {4, "C-5"},  {6, "D-5"},  {8, "E-5"},  {12, "A-5"}, {14, "G-5"}, {16, "F-5"}, {20, "E-5"},
               {22, "C-5"}, {24, "A-4"}, {30, "C-5"}, {32, "G-5"}, {36, "E-5"}, {38, "G-5"}, {40, "C-6"}, {44, "B-5"},
               {46, "G-5"}, {48, "G-5"}, {52, "F-5"}, {54, "E-5"}, {56, "D-5"}, {60, "B-4"}, {62, "D-5"},
           });

    return list;
}

// ---------------------------------------------------------------------------
// The XM file

constexpr int XmHeaderSize = 276;  // from the header-size field to the end of the order table
constexpr int PatternHeaderSize = 9;
constexpr int InstrumentHeaderSize = 263;  // with samples: up to and including the reserved bytes
constexpr int SampleHeaderSize = 40;
constexpr int EnvelopePoints = 12;

std::vector<std::uint8_t> packPattern(const Pattern& p)
{
    // Each cell starts with a flag byte (top bit set) naming the fields that follow.
    Bytes out;
    for (const auto& row : p) {
        for (const Cell& c : row) {
            unsigned flags = 0x80;
            if (c.Note)
                flags |= 0x01;
            if (c.Instrument)
                flags |= 0x02;
            if (c.Volume)
                flags |= 0x04;
            if (c.Effect)
                flags |= 0x08;
            if (c.Param)
                flags |= 0x10;
            out.u8(flags);
            if (c.Note)
                out.u8(c.Note);
            if (c.Instrument)
                out.u8(c.Instrument);
            if (c.Volume)
                out.u8(c.Volume);
            if (c.Effect)
                out.u8(c.Effect);
            if (c.Param)
                out.u8(c.Param);
        }
    }
    return out.data();
}

void writeInstrument(Bytes& out, const Instrument& ins)
{
    const std::size_t start = out.size();
    out.u32(InstrumentHeaderSize);
    out.text(ins.Name, 22);
    out.u8(0);   // type
    out.u16(1);  // number of samples
    out.u32(SampleHeaderSize);
    out.zeros(96);  // every note plays sample 0

    for (int i = 0; i < EnvelopePoints; ++i) {  // volume envelope
        const bool used = i < static_cast<int>(ins.Volume.size());
        out.u16(used ? ins.Volume[i].Tick : 0);
        out.u16(used ? ins.Volume[i].Value : 0);
    }
    out.zeros(EnvelopePoints * 4);  // panning envelope, unused
    out.u8(static_cast<unsigned>(ins.Volume.size()));
    out.u8(0);                           // panning points
    out.u8(0);                           // volume sustain point
    out.u8(0);                           // volume loop start
    out.u8(0);                           // volume loop end
    out.u8(0);                           // panning sustain point
    out.u8(0);                           // panning loop start
    out.u8(0);                           // panning loop end
    out.u8(ins.Volume.empty() ? 0 : 1);  // volume envelope on, no sustain, no loop
    out.u8(0);                           // panning envelope off
    out.u8(0);                           // vibrato type: sine
    out.u8(ins.VibratoSweep);
    out.u8(ins.VibratoDepth);
    out.u8(ins.VibratoRate);
    out.u16(ins.FadeOut);
    const std::size_t written = out.size() - start;
    out.zeros(InstrumentHeaderSize - written);  // reserved

    const Sample& s = ins.Wave;
    const std::uint32_t bytesPerFrame = s.SixteenBit ? 2 : 1;
    const std::uint32_t length = static_cast<std::uint32_t>(s.Frames.size()) * bytesPerFrame;
    out.u32(length);
    out.u32(0);                      // loop start
    out.u32(s.Looped ? length : 0);  // loop length
    out.u8(s.Volume);
    out.u8(static_cast<std::uint8_t>(static_cast<std::int8_t>(s.FineTune)));
    out.u8((s.Looped ? 0x01 : 0x00) | (s.SixteenBit ? 0x10 : 0x00));
    out.u8(s.Panning);
    out.u8(static_cast<std::uint8_t>(static_cast<std::int8_t>(s.RelativeNote)));
    out.u8(0);  // reserved
    out.text(s.Name, 22);

    // Sample data: each frame stored as the difference from the one before.
    int previous = 0;
    for (int v : s.Frames) {
        const int delta = v - previous;
        previous = v;
        if (s.SixteenBit)
            out.u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(delta)));
        else
            out.u8(static_cast<std::uint8_t>(static_cast<std::int8_t>(delta)));
    }
}

std::vector<std::uint8_t> buildModule()
{
    const std::vector<Pattern> pats = patterns();
    const std::vector<Instrument> inss = instruments();
    const std::vector<int> order = {0, 1, 2, 3};

    Bytes out;
    out.text("Extended Module: ", 17);
    out.text("Button Maker Loop", 20);
    out.u8(0x1A);
    out.text("xmgen", 20);
    out.u16(0x0104);
    out.u32(XmHeaderSize);
    out.u16(static_cast<unsigned>(order.size()));
    out.u16(1);  // restart at the verse: the intro plays once per start
    out.u16(Channels);
    out.u16(static_cast<unsigned>(pats.size()));
    out.u16(static_cast<unsigned>(inss.size()));
    out.u16(1);    // linear frequency table
    out.u16(6);    // ticks per row
    out.u16(125);  // beats per minute: a row lasts 0.12 s
    for (int i = 0; i < 256; ++i)
        out.u8(i < static_cast<int>(order.size()) ? order[i] : 0);

    for (const Pattern& p : pats) {
        const std::vector<std::uint8_t> packed = packPattern(p);
        out.u32(PatternHeaderSize);
        out.u8(0);  // packing type
        out.u16(Rows);
        out.u16(static_cast<unsigned>(packed.size()));
        out.append(packed);
    }
    for (const Instrument& ins : inss)
        writeInstrument(out, ins);
    return out.data();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: xmgen OUTPUT_FILE\n";
        return 2;
    }
    const std::vector<std::uint8_t> module = buildModule();
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(module.data()), static_cast<std::streamsize>(module.size()));
    file.close();
    if (!file) {
        std::cerr << "xmgen: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
