/*
 * Packs a stage's board, start, limits, barricades and hint into a short text, and reads such a
 * text back. encode() checks the ranges, writes the fields through BitWriter, appends a checksum
 * and turns the bytes into 6-bit characters behind kPrefix. decode() takes the same steps
 * backwards: prefix, characters, checksum, then fields through BitReader. The packed bits carry no
 * names or tags, so both functions must handle the same fields in the same order with the same
 * widths. Input that does not fit raises StageCodeError, except entries of the square and
 * barricade lists that encode() skips.
 */
#include "data/StageCode.h"

#include "ui/StringUtil.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Written into the first 4 bits, so it can grow to 15 at most; decode() compares it before it
// reads a field whose place could differ.
constexpr int kVersion = 1;
// A character's position is its 6-bit value, so reordering this text would change the meaning of
// every code already handed out.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// FNV-1a over the packed bytes: enough to tell a code cut short or mistyped from a board.
uint32_t checksum(const std::vector<uint8_t>& bytes, size_t count) {
    // The 32-bit product wraps around, which is part of the hash. count lets decode() leave the
    // four stored checksum bytes out of the sum.
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < count; ++i) {
        h = (h ^ bytes[i]) * 16777619u;
    }
    return h;
}

class BitWriter {
public:
    // Appends the low bits of value, highest first; higher bits are dropped without an error, so
    // callers check ranges beforehand. put(1, 4) and then put(5, 4) give the single byte 0001
    // 0101, or 0x15.
    void put(unsigned value, int bits) {
        for (int b = bits - 1; b >= 0; --b) {
            if (mBit == 0) {
                mBytes.push_back(0);
            }
            mBytes.back() |= static_cast<uint8_t>(((value >> b) & 1u) << (7 - mBit));
            mBit = (mBit + 1) % 8;
        }
    }
    std::vector<uint8_t>& bytes() { return mBytes; }

private:
    std::vector<uint8_t> mBytes;
    // Next free bit of the last byte, counted from its top; 0 means that the next bit needs a new
    // byte.
    int mBit = 0;
};

class BitReader {
public:
    // Keeps a reference, so the vector must outlive the reader. count stops reading ahead of the
    // checksum bytes.
    BitReader(const std::vector<uint8_t>& bytes, size_t count) : mBytes(bytes), mBits(count * 8) {}
    unsigned get(int bits) {
        unsigned value = 0;
        for (int b = 0; b < bits; ++b) {
            if (mAt >= mBits) {
                throw StageCodeError("the stage code is cut short");
            }
            // With mAt at 10 this takes byte 1 and shifts by 5, which is the third bit from the
            // top, as put() laid it down.
            value = (value << 1) | ((mBytes[mAt / 8] >> (7 - mAt % 8)) & 1u);
            ++mAt;
        }
        return value;
    }
    // Only the zero bits that fill the last byte may be left.
    bool atEnd() const { return mBits - mAt < 8; }

private:
    const std::vector<uint8_t>& mBytes;
    size_t mBits;
    size_t mAt = 0;
};

std::string base64(const std::vector<uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) |
                           (i + 1 < bytes.size() ? uint32_t{bytes[i + 1]} << 8 : 0) |
                           (i + 2 < bytes.size() ? uint32_t{bytes[i + 2]} : 0);
        // No padding characters: a last group of 1 byte becomes 2 characters and one of 2 bytes
        // becomes 3. The lone byte 0xFF gives the values 63 and 48, so "_w".
        const size_t chars = bytes.size() - i >= 3 ? 4 : bytes.size() - i + 1;
        for (size_t c = 0; c < chars; ++c) {
            out += kAlphabet[(n >> (18 - 6 * c)) & 63];
        }
    }
    return out;
}

std::vector<uint8_t> unbase64(const std::string& text) {
    std::vector<uint8_t> out;
    uint32_t acc = 0;
    int bits = 0;
    for (const char ch : text) {
        // strchr also finds the terminating zero of the alphabet, which would pass as value 64, so
        // a zero character is ruled out first.
        const char* at = ch == '\0' ? nullptr : std::strchr(kAlphabet, ch);
        if (at == nullptr) {
            throw StageCodeError(std::string("the stage code has a character no code has: '") + ch + "'");
        }
        // Old bits run off the top of acc harmlessly; only the lowest bits, counted by bits, are
        // still waiting to be output.
        acc = (acc << 6) | static_cast<uint32_t>(at - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((acc >> bits) & 0xff));
        }
    }
    // One character left over holds 6 bits, too few for a byte, so base64() never produces such a
    // length.
    if (text.size() % 4 == 1) {
        throw StageCodeError("the stage code is cut short");
    }
    return out;
}

// "1,3" becomes {1, 3}. atoi reads a piece without a number as 0; encode() does the check that
// values lie in 0-3.
std::vector<int> directionsOf(const std::string& param) {
    std::vector<int> dirs;
    for (const auto& piece : StringUtil::split(param, ',')) {
        dirs.push_back(std::atoi(piece.c_str()));
    }
    return dirs;
}

// Boards 8 wide may be up to 10 high; narrower ones at most as high as they are wide, so 5 x 5
// passes and 5 x 6 does not.
int maxHeight(int width) {
    return width == 8 ? 10 : width;
}

} // namespace

namespace StageCode {

std::string encode(const CodedStage& c) {
    const auto& s = c.stage;
    if (s.width < 4 || s.width > 8 || s.height < 4 || s.height > maxHeight(s.width)) {
        throw StageCodeError("a code carries boards of 4-8 x 4-10 squares");
    }
    if (s.startX < 0 || s.startY < 0 || s.startX >= s.width || s.startY >= s.height) {
        throw StageCodeError("the start is off the board");
    }
    if (s.moveLimit < 0 || s.moveLimit > 99 || s.perfectCount < 0 || s.perfectCount > 99) {
        throw StageCodeError("a code carries limits of 0-99");
    }
    if (c.hints.size() > 99) {
        throw StageCodeError("a code carries a hint of up to 99 flicks");
    }
    const size_t cells = static_cast<size_t>(s.width * s.height);
    // Squares start as normal and without barricade, so the lists need to name just the
    // exceptions. When two entries name the same square, the later one wins.
    std::vector<unsigned> squares(cells, StageData::NORMAL);
    std::vector<unsigned> barricades(cells, StageData::EMPTY);
    std::vector<std::vector<int>> turns(cells);
    for (const auto& q : c.squares) {
        if (q.x >= 0 && q.y >= 0 && q.x < s.width && q.y < s.height && q.type >= 0 && q.type <= 4) {
            squares[static_cast<size_t>(q.x + q.y * s.width)] = static_cast<unsigned>(q.type);
        }
    }
    for (const auto& b : c.barricades) {
        if (b.x < 0 || b.y < 0 || b.x >= s.width || b.y >= s.height ||
            (b.type != StageData::CRAP && b.type != StageData::ANIMAL)) {
            continue;
        }
        const size_t i = static_cast<size_t>(b.x + b.y * s.width);
        barricades[i] = static_cast<unsigned>(b.type);
        if (b.type == StageData::ANIMAL) {
            // The count goes into 4 bits and each turn into 2, hence the limits of 15 turns and of
            // values 0-3.
            turns[i] = directionsOf(b.param);
            if (turns[i].empty() || turns[i].size() > 15) {
                throw StageCodeError("a code carries animals of 1-15 turns");
            }
            for (int d : turns[i]) {
                if (d < 0 || d > 3) {
                    throw StageCodeError("an animal turns only up, down, right or left (0-3)");
                }
            }
        }
    }
    BitWriter w;
    w.put(kVersion, 4);
    w.put(static_cast<unsigned>(s.width), 4);
    w.put(static_cast<unsigned>(s.height), 4);
    w.put(static_cast<unsigned>(s.startX), 4);
    w.put(static_cast<unsigned>(s.startY), 4);
    w.put(static_cast<unsigned>(s.moveLimit), 7);
    w.put(static_cast<unsigned>(s.perfectCount), 7);
    // Row by row, x fastest: on a board 5 wide, x 2 and y 1 is index 7. decode() walks its loops
    // in this order.
    for (size_t i = 0; i < cells; ++i) {
        w.put(squares[i], 3);
        w.put(barricades[i], 2);
        if (barricades[i] == StageData::ANIMAL) {
            w.put(static_cast<unsigned>(turns[i].size()), 4);
            for (int d : turns[i]) {
                w.put(static_cast<unsigned>(d), 2);
            }
        }
    }
    w.put(static_cast<unsigned>(c.hints.size()), 7);
    for (const auto& h : c.hints) {
        if (h.direction < 0 || h.direction > 3) {
            throw StageCodeError("a hint flicks only up, down, right or left (0-3)");
        }
        w.put(static_cast<unsigned>(h.direction), 2);
    }
    std::vector<uint8_t>& bytes = w.bytes();
    // Taken before the four bytes are appended, highest byte first. They bypass put(), so no field
    // may be written after this point.
    const uint32_t sum = checksum(bytes, bytes.size());
    for (int k = 3; k >= 0; --k) {
        bytes.push_back(static_cast<uint8_t>(sum >> (8 * k)));
    }
    return kPrefix + base64(bytes);
}

CodedStage decode(const std::string& code, int stageId) {
    const std::string prefix = kPrefix;
    if (code.size() > kMaxLength) {
        throw StageCodeError("the stage code is longer than any stage's");
    }
    if (code.rfind(prefix, 0) != 0) {
        throw StageCodeError(code.rfind("cv", 0) == 0
                                 ? "the stage code is of a version this game cannot read"
                                 : "this is not a stage code (they begin with \"" + prefix + "\")");
    }
    const std::vector<uint8_t> bytes = unbase64(code.substr(prefix.size()));
    // Also keeps the subtraction below from wrapping around for fewer than 4 bytes.
    if (bytes.size() < 8) {
        throw StageCodeError("the stage code is cut short");
    }
    const size_t body = bytes.size() - 4;
    uint32_t stored = 0;
    for (size_t k = 0; k < 4; ++k) {
        stored = (stored << 8) | bytes[body + k];
    }
    if (stored != checksum(bytes, body)) {
        throw StageCodeError("the stage code is damaged (its check does not match): copy it again whole");
    }
    BitReader r(bytes, body);
    if (r.get(4) != kVersion) {
        throw StageCodeError("the stage code is of a version this game cannot read");
    }
    CodedStage c;
    auto& s = c.stage;
    s.stageId = stageId;
    // The id comes from the caller, not from the code: 3012 gives section 3 and stage 12.
    s.sectionId = stageId / 1000;
    s.stageNo = stageId % 1000;
    s.width = static_cast<int>(r.get(4));
    s.height = static_cast<int>(r.get(4));
    s.startX = static_cast<int>(r.get(4));
    s.startY = static_cast<int>(r.get(4));
    s.moveLimit = static_cast<int>(r.get(7));
    s.perfectCount = static_cast<int>(r.get(7));
    // A matching checksum shows that the bytes arrived whole, not that they describe a stage: 4
    // bits can hold a width of 15, so the ranges are tested again here.
    if (s.width < 4 || s.width > 8 || s.height < 4 || s.height > maxHeight(s.width)) {
        throw StageCodeError("the stage code names a board of " + std::to_string(s.width) + " x " +
                             std::to_string(s.height) + " squares, which no stage has");
    }
    // No test for negative values, since get() returns unsigned ones.
    if (s.startX >= s.width || s.startY >= s.height) {
        throw StageCodeError("the stage code puts the seal off the board");
    }
    if (s.moveLimit > 99 || s.perfectCount > 99) {
        throw StageCodeError("the stage code's limits are over 99");
    }
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const unsigned square = r.get(3);
            const unsigned barricade = r.get(2);
            if (square > StageData::NORMAL || barricade > StageData::EMPTY) {
                throw StageCodeError("the stage code has a square of no known kind");
            }
            // Normal squares are left out of the list, as encode() fills them in by itself.
            if (square != StageData::NORMAL) {
                c.squares.push_back({stageId, x, y, static_cast<int>(square), ""});
            }
            if (barricade == StageData::CRAP) {
                c.barricades.push_back({stageId, x, y, StageData::CRAP, ""});
            } else if (barricade == StageData::ANIMAL) {
                const unsigned turns = r.get(4);
                if (turns == 0) {
                    throw StageCodeError("the stage code has an animal with no turn");
                }
                std::string param;
                for (unsigned k = 0; k < turns; ++k) {
                    param += (k > 0 ? "," : "") + std::to_string(r.get(2));
                }
                c.barricades.push_back({stageId, x, y, StageData::ANIMAL, param});
            }
        }
    }
    const unsigned flicks = r.get(7);
    if (flicks > 99) {
        throw StageCodeError("the stage code's hint is over 99 flicks");
    }
    for (unsigned k = 0; k < flicks; ++k) {
        // Hints are numbered from 1 by their place in the code; encode() writes them in list
        // order.
        c.hints.push_back({stageId, static_cast<int>(k) + 1, static_cast<int>(r.get(2))});
    }
    // A 4 x 4 board with no barricades and no hint takes 121 bits, so 16 bytes with 7 bits to
    // spare; one more byte would leave 15 and be refused.
    if (!r.atEnd()) {
        throw StageCodeError("the stage code has more in it than a stage");
    }
    return c;
}

} // namespace StageCode
