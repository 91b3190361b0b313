// Writes the default alarm sound: five short beeps at the note C (C6, 1046.5 Hz), 16-bit
// PCM, mono, 44.1 kHz, in a canonical 44-byte RIFF/WAVE header.
//
// make_beeps OUTPUT.wav

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kFrequency = 1046.50;  // C6
constexpr int kBeeps = 5;
constexpr double kBeepSeconds = 0.16;
constexpr double kGapSeconds = 0.09;
constexpr double kRampSeconds = 0.006;  // fade in and out, so the beeps do not click
constexpr double kAmplitude = 0.5;

void PutU16(std::vector<unsigned char>& out, std::uint16_t v) {
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<unsigned char>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(tag[i]));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_beeps OUTPUT.wav\n");
        return 2;
    }
    const int beepFrames = static_cast<int>(kBeepSeconds * kRate);
    const int gapFrames = static_cast<int>(kGapSeconds * kRate);
    const int rampFrames = static_cast<int>(kRampSeconds * kRate);

    std::vector<std::int16_t> samples;
    for (int beep = 0; beep < kBeeps; ++beep) {
        for (int i = 0; i < beepFrames; ++i) {
            double gain = 1.0;
            if (i < rampFrames) gain = double(i) / rampFrames;
            if (beepFrames - 1 - i < rampFrames) gain = double(beepFrames - 1 - i) / rampFrames;
            const double s =
                kAmplitude * gain * std::sin(2.0 * std::numbers::pi * kFrequency * i / kRate);
            samples.push_back(static_cast<std::int16_t>(std::lround(s * 32767.0)));
        }
        if (beep + 1 < kBeeps) samples.insert(samples.end(), gapFrames, 0);
    }

    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out;
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);     // size of the format chunk
    PutU16(out, 1);      // PCM
    PutU16(out, 1);      // mono
    PutU32(out, kRate);  // frames per second
    PutU32(out, kRate * 2);
    PutU16(out, 2);   // bytes per frame
    PutU16(out, 16);  // bits per sample
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));

    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    file.close();
    if (!file) {
        std::fprintf(stderr, "make_beeps: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
