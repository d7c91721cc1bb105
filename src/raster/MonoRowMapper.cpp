#include "raster/MonoRowMapper.h"

#include <algorithm>

#include "raster/MonoBits.h"

namespace raster {

using namespace monobits;

namespace {

// Below this average length, copying segment by segment costs more than following the colour
// changes of the source row.
constexpr std::size_t kMinAverageSegment = 16;

}  // namespace

MonoRowMapper::MonoRowMapper(const StretchAxis& xs) : mirrored_(xs.Mirrored()) {
    const auto srcBegin = static_cast<std::size_t>(xs.SrcBegin());
    const auto srcEnd = static_cast<std::size_t>(xs.SrcEnd());
    const auto first = static_cast<std::size_t>(xs.First());
    const auto count = static_cast<std::size_t>(xs.Count());
    srcFirstWord_ = srcBegin / 64;
    srcWords_ = (srcEnd - 1) / 64 - srcFirstWord_ + 1;
    dstFirstWord_ = first / 64;
    dstWords_ = (first + count - 1) / 64 - dstFirstWord_ + 1;
    dstOffset_ = first % 64;

    // A mirrored row is reversed before use, so run starts always rise with the target pixel.
    starts_.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t lo =
            static_cast<std::size_t>(xs.Lo(static_cast<int>(k))) - srcFirstWord_ * 64;
        const auto len = static_cast<std::size_t>(xs.Len(static_cast<int>(k)));
        starts_[k] = mirrored_ ? srcWords_ * 64 - lo - len : lo;
        if (len > 1) {
            merges_.push_back({starts_[k], len});
        }
        if (k > 0 && starts_[k] == starts_[k - 1] + 1) {
            ++segments_.back().count;
        } else {
            segments_.push_back({dstOffset_ + k, starts_[k], 1});
        }
    }
    useSegments_ = segments_.size() * kMinAverageSegment <= count;
    if (!useSegments_) {
        landing_.resize(starts_.back() - starts_.front());
        for (std::size_t k = 1; k < count; ++k) {
            for (std::size_t s = starts_[k - 1] + 1; s <= starts_[k]; ++s) {
                landing_[s - starts_.front() - 1] = static_cast<std::uint32_t>(k);
            }
        }
    }
    if (mirrored_) {
        mirror_.resize(srcWords_ + 1);
    }
}

void MonoRowMapper::Map(std::uint64_t* src, std::uint64_t* out) {
    src[srcWords_] = kAllOnes;
    std::uint64_t* row = src;
    if (mirrored_) {
        ReverseWords(src, srcWords_, mirror_.data());
        mirror_[srcWords_] = kAllOnes;
        row = mirror_.data();
    }
    MergeRuns(row);
    if (useSegments_) {
        CopySegments(row, out);
    } else {
        FollowTransitions(row, out);
    }
}

void MonoRowMapper::MergeRuns(std::uint64_t* src) const {
    // Runs never overlap, so each run's result can replace its first bit in place.
    for (const Merge& merge : merges_) {
        if (!AllSet(src, merge.srcBit, merge.count)) {
            ClearBit(src, merge.srcBit);
        }
    }
}

void MonoRowMapper::CopySegments(const std::uint64_t* src, std::uint64_t* out) const {
    std::fill(out, out + dstWords_, 0);
    for (const Segment& segment : segments_) {
        OrBits(out, segment.dstBit, src, segment.srcBit, segment.count);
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
