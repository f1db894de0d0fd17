// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a scenario as editors on any system write them: with or without a UTF-8
// byte-order mark at the start, each ended by LF, CR LF or CR alone.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace yolkanto {

class ScriptLines {
public:
    explicit ScriptLines(std::istream& in) : in_(in) {}

    // The next line without its ending; false at the end of the script.
    bool next(std::string& line) {
        if (at_ > piece_.size()) {
            if (!std::getline(in_, piece_)) return false;
            if (first_ && piece_.starts_with(ByteOrderMark)) piece_.erase(0, ByteOrderMark.size());
            first_ = false;
            at_ = 0;
        }
        // A piece read up to LF holds more lines when CR alone ends them; a CR at its very end
        // is the first half of CR LF.
        auto cr = piece_.find('\r', at_);
        auto end = cr == std::string::npos ? piece_.size() : cr;
        line.assign(piece_, at_, end - at_);
        at_ = end + 1;
        if (at_ == piece_.size() && cr != std::string::npos) ++at_;
        return true;
    }

private:
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::istream& in_;
    std::string piece_;
    size_t at_ = std::string::npos;
    bool first_ = true;
};

}  // namespace yolkanto
