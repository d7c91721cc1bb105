#include "raster/MonoRowMapper.h"

#include <algorithm>

#include "raster/MonoBits.h"

namespace raster {

using namespace monobits;

namespace {

// Below this average length of a stretch of consecutive source pixels, copying stretch by
// stretch costs more than following the colour changes of the source row.
constexpr std::size_t kMinAverageSegment = 16;
// Runs up to this length are merged with word masks, longer ones bit range by bit range.
constexpr std::size_t kMaxMaskedRun = 4;

}  // namespace

MonoRowMapper::MonoRowMapper(const StretchRunTable& xs) : mirrored_(xs.Mirrored()) {
    const auto first = static_cast<std::size_t>(xs.First());
    const auto count = static_cast<std::size_t>(xs.Count());
    srcFirstWord_ = static_cast<std::size_t>(xs.SrcBegin()) / 64;
    srcWords_ = (static_cast<std::size_t>(xs.SrcEnd()) - 1) / 64 - srcFirstWord_ + 1;
    dstFirstWord_ = first / 64;
    dstWords_ = (first + count - 1) / 64 - dstFirstWord_ + 1;
    dstOffset_ = first % 64;
    PlanRuns(xs);
    PlanChunks();
    if (!useChunks_) {
        PlanLanding();
    }
}

void MonoRowMapper::PlanRuns(const StretchRunTable& xs) {
    // A mirrored row arrives reversed, so count its bits from its far end.
    std::size_t longest = 1;
    starts_.resize(static_cast<std::size_t>(xs.Count()));
    for (int k = 0; k < xs.Count(); ++k) {
        const std::size_t lo = static_cast<std::size_t>(xs.Lo(k)) - srcFirstWord_ * 64;
        const auto len = static_cast<std::size_t>(xs.Len(k));
        starts_[k] = mirrored_ ? srcWords_ * 64 - lo - len : lo;
        if (len > 1) {
            merges_.push_back({starts_[k], len});
            longest = std::max(longest, len);
        }
    }
    if (longest <= kMaxMaskedRun) {
        mergeMasks_.assign(longest - 1, std::vector<std::uint64_t>(srcWords_ + 1, 0));
        for (const Merge& merge : merges_) {
            for (std::size_t k = 1; k < merge.count; ++k) {
                FlipBit(mergeMasks_[k - 1].data(), merge.srcBit);
            }
        }
    }
}

void MonoRowMapper::PlanChunks() {
    // Split the target row into stretches fed by consecutive source bits, and those at target
    // word boundaries, so each piece is one shift and mask.
    std::size_t segments = 0;
    for (std::size_t k = 0; k < starts_.size(); ++k) {
        const std::size_t dstBit = dstOffset_ + k;
        const bool continues = k > 0 && starts_[k] == starts_[k - 1] + 1;
        segments += continues ? 0 : 1;
        if (continues && dstBit % 64 != 0) {
            Chunk& chunk = chunks_.back();
            chunk.mask |= std::uint64_t{1} << (63 - dstBit % 64);
            continue;
        }
        const auto shift = static_cast<unsigned>(dstBit % 64);
        chunks_.push_back({dstBit / 64, starts_[k], shift, std::uint64_t{1} << (63 - shift)});
    }
    useChunks_ = segments * kMinAverageSegment <= starts_.size();
    if (!useChunks_) {
        chunks_.clear();
    }
}

void MonoRowMapper::PlanLanding() {
    landing_.resize(starts_.back() - starts_.front());
    for (std::size_t k = 1; k < starts_.size(); ++k) {
        for (std::size_t s = starts_[k - 1] + 1; s <= starts_[k]; ++s) {
            landing_[s - starts_.front() - 1] = static_cast<std::uint32_t>(k);
        }
    }
}

void MonoRowMapper::Map(std::uint64_t* src, std::uint64_t* out) const {
    src[srcWords_] = kAllOnes;
    MergeRuns(src);
    if (useChunks_) {
        CopyChunks(src, out);
    } else {
        FollowTransitions(src, out);
    }
}

void MonoRowMapper::MergeRuns(std::uint64_t* src) const {
    // Runs never overlap, so each run's result can replace its first bit in place: only run
    // starts change, and a run reads only bits inside itself.
    if (mergeMasks_.empty()) {
        for (const Merge& merge : merges_) {
            if (!AllSet(src, merge.srcBit, merge.count)) {
                ClearBit(src, merge.srcBit);
            }
        }
        return;
    }
    for (std::size_t k = 1; k <= mergeMasks_.size(); ++k) {
        const std::uint64_t* mask = mergeMasks_[k - 1].data();
        for (std::size_t w = 0; w < srcWords_; ++w) {
            const std::uint64_t later = (src[w] << k) | (src[w + 1] >> (64 - k));
            src[w] &= ~mask[w] | later;
        }
    }
}

void MonoRowMapper::CopyChunks(const std::uint64_t* src, std::uint64_t* out) const {
    std::fill(out, out + dstWords_, 0);
    for (const Chunk& chunk : chunks_) {
        out[chunk.word] |= (BitsAt(src, chunk.srcBit) >> chunk.shift) & chunk.mask;
    }
}

void MonoRowMapper::FollowTransitions(const std::uint64_t* src, std::uint64_t* out) const {
    // Mark where the target row changes colour, then fill in the colours by a running XOR. A
    // source change at bit s shows at the first target pixel whose run reaches s; several
    // changes landing on one pixel cancel in pairs, as they should.
    std::fill(out, out + dstWords_, 0);
    const std::size_t first = starts_.front();
    const std::size_t last = starts_.back();
    if (BitAt(src, first)) {
        FlipBit(out, dstOffset_);
    }
    for (std::size_t w = (first + 1) / 64; w <= last / 64; ++w) {
        const std::uint64_t before = (src[w] >> 1) | (w > 0 ? src[w - 1] << 63 : 0);
        const unsigned lo = w == (first + 1) / 64 ? (first + 1) % 64 : 0;
        const unsigned hi = w == last / 64 ? last % 64 + 1 : 64;
        std::uint64_t changes = (src[w] ^ before) & RangeMask(lo, hi);
        while (changes != 0) {
            const std::size_t s = w * 64 + 63 - static_cast<unsigned>(__builtin_ctzll(changes));
            FlipBit(out, dstOffset_ + landing_[s - first - 1]);
            changes &= changes - 1;
        }
    }
    std::uint64_t carry = 0;
    for (std::size_t w = 0; w < dstWords_; ++w) {
        out[w] = PrefixXor(out[w]) ^ carry;
        carry = (out[w] & 1) ? kAllOnes : 0;
    }
}

}  // namespace raster
