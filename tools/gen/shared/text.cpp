// Authored text: copies data/text to text/ and data/tute to tute/, every line
// ended by CR LF whatever the line ends of the committed file.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "gen/kit/gen.h"

namespace fs = std::filesystem;

namespace {

// The text of one file with every line ended by CR LF (a missing last line
// end is added; carriage returns of the source are dropped).
std::string with_crlf(const std::string& src) {
    std::string out;
    out.reserve(src.size() + src.size() / 16 + 2);
    for (char ch : src) {
        if (ch == '\r') continue;
        if (ch == '\n') {
            out += "\r\n";
        } else {
            out += ch;
        }
    }
    if (!out.empty() && out.back() != '\n') out += "\r\n";
    return out;
}

void copy_text_tree(const std::string& data_rel, const std::string& out_rel) {
    fs::path root = data_path(data_rel);
    if (!fs::exists(root)) throw std::runtime_error("missing data folder " + root.string());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), root);
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        fs::path dst = fs::path(out_path(out_rel)) / rel;
        fs::create_directories(dst.parent_path());
        std::ofstream out(dst, std::ios::binary | std::ios::trunc);
        out << with_crlf(ss.str());
        if (!out) throw std::runtime_error("cannot write " + dst.string());
    }
}

}  // namespace

GEN_MODULE(text) {
    copy_text_tree("text", "text");
    copy_text_tree("tute", "tute");
}
