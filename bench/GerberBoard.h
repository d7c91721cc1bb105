#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A synthetic two-layer board of 114 x 160 mm written as RS-274X the way circuit programs write
// them: a copper pour with clearances cut by clear polarity, through-hole and SMD pads (standard
// apertures and a rounded-rectangle macro), vias, tracks with 45-degree bends and arcs.
// Deterministic for a seed; side 0 is the top layer, 1 the bottom.

namespace gerber_board {

// A small linear congruential generator, so that every run draws the same board.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : state_(seed) {}
    int Below(int n) {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// Micrometres as the coordinates of %FSLAX46Y46*% (millimetres with six decimals).
inline std::string At(long x, long y) {
    char text[64];
    std::snprintf(text, sizeof text, "X%ldY%ld", x * 1000, y * 1000);
    return text;
}

constexpr long kWidth = 114000, kHeight = 160000;

inline void Pour(std::string& out) {
    // The pour, its corners rounded by arcs, then the clearances of every pad cut out of it.
    out += "G36*\nG75*\n" + At(2000, 1000) + "D02*\nG01*\n" + At(kWidth - 2000, 1000) + "D01*\n";
    out += "G03*\n" + At(kWidth - 1000, 2000) + "I0J1000000D01*\nG01*\n";
    out += At(kWidth - 1000, kHeight - 1000) + "D01*\n" + At(1000, kHeight - 1000) + "D01*\n";
    out += At(1000, 2000) + "D01*\nG03*\n" + At(2000, 1000) + "I1000000J0D01*\nG01*\nG37*\n";
}

inline void Pads(std::string& out, Dice& dice, int side, std::vector<std::pair<long, long>>& vias) {
    for (int chip = 0; chip < 60; ++chip) {
        const long cx = 8000 + dice.Below(98000), cy = 8000 + dice.Below(144000);
        out += side == 0 ? "D13*\n" : "D11*\n";
        for (int pin = 0; pin < 16; ++pin) {
            out += At(cx + (pin % 8) * 1270, cy + (pin / 8) * 6000) + "D03*\n";
        }
    }
    out += "D11*\n";
    for (int pad = 0; pad < 400; ++pad) {
        out += At(4000 + (pad % 40) * 2540, 20000 + (pad / 40) * 12000) + "D03*\n";
    }
    out += "D12*\n";
    for (int pad = 0; pad < 120; ++pad) {
        out += At(6000 + (pad % 30) * 3400, 140000 + (pad / 30) * 4000) + "D03*\n";
    }
    out += "D14*\n";
    for (const auto& [x, y] : vias) {
        out += At(x, y) + "D03*\n";
    }
}

inline void Tracks(std::string& out, Dice& dice) {
    out += "D10*\n";
    for (int track = 0; track < 3000; ++track) {
        long x = 3000 + dice.Below(108000), y = 3000 + dice.Below(154000);
        out += At(x, y) + "D02*\n";
        for (int bend = 0, bends = 2 + dice.Below(4); bend < bends; ++bend) {
            const long length = 500 + dice.Below(8000);
            switch (dice.Below(4)) {
                case 0:
                    x += length;
                    break;
                case 1:
                    y += length;
                    break;
                case 2:
                    x += length;
                    y += length;
                    break;
                default:
                    x -= length;
                    y += length;
                    break;
            }
            x = std::min(std::max(x, 2000L), kWidth - 2000);
            y = std::min(std::max(y, 2000L), kHeight - 2000);
            out += At(x, y) + "D01*\n";
        }
        if (track % 15 == 0) {
            // A quarter arc of radius 2 mm to finish the track.
            out += "G03*\n" + At(x - 2000, y + 2000) + "I-2000000J0D01*\nG01*\n";
        }
    }
}

}  // namespace gerber_board

inline std::string SyntheticBoardLayer(int side, std::uint32_t seed = 28) {
    using namespace gerber_board;
    Dice dice(seed + static_cast<std::uint32_t>(side));
    std::string out = "G04 Synthetic two-layer board*\n%FSLAX46Y46*%\n%MOMM*%\n";
    out += "%TF.FileFunction,Copper,L" + std::to_string(side + 1) + (side ? ",Bot" : ",Top") +
           "*%\n%LPD*%\n";
    out +=
        "%AMRoundRect*21,1,$1,$2-$3x2,0,0,0*21,1,$1-$3x2,$2,0,0,0*1,1,$3x2,$1/2-$3,$2/2-$3*"
        "1,1,$3x2,-$1/2+$3,$2/2-$3*1,1,$3x2,$1/2-$3,-$2/2+$3*1,1,$3x2,-$1/2+$3,-$2/2+$3*%\n";
    out += "%ADD10C,0.250000*%\n%ADD11C,1.600000*%\n%ADD12O,1.200000X2.000000*%\n";
    out += "%ADD13RoundRect,0.600000X1.500000X0.150000*%\n%ADD14C,0.800000*%\n";
    out += "%ADD15C,2.100000*%\n%ADD16R,2.000000X2.000000*%\n";
    std::vector<std::pair<long, long>> vias;
    Dice viaDice(seed);
    for (int via = 0; via < 800; ++via) {
        vias.emplace_back(3000 + viaDice.Below(108000), 3000 + viaDice.Below(154000));
    }
    Pour(out);
    // Clearances around the through-hole pads, cut from the pour.
    out += "%LPC*%\nD15*\n";
    for (int pad = 0; pad < 400; ++pad) {
        out += At(4000 + (pad % 40) * 2540, 20000 + (pad / 40) * 12000) + "D03*\n";
    }
    out += "D16*\n";
    for (const auto& [x, y] : vias) {
        out += At(x, y) + "D03*\n";
    }
    out += "%LPD*%\n";
    Pads(out, dice, side, vias);
    Tracks(out, dice);
    out += "M02*\n";
    return out;
}
