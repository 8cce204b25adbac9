// The read cursor of the built-in tables.
#include "shell/world_data.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const data_item end_item{};

// A static inside a function is built on first use, so static initialisers in other files can
// register blocks whatever order they run in.
std::vector<const data_item*>& data_blocks() {
    static std::vector<const data_item*> blocks{world_data};
    return blocks;
}

// Steps over label items; never past an end item.
void skip_labels() {
    while (data_ptr->kind == DATA_LABEL) data_ptr++;
}

// The one place where the readers move the cursor. An end item is returned without stepping past
// it, so further reads keep returning it.
const data_item* take() {
    skip_labels();
    const data_item* it = data_ptr;
    if (it->kind != DATA_END) data_ptr++;
    return it;
}

}  // namespace

const data_item* data_ptr = world_data;

// A null or already registered block is ignored. Blocks are searched in order of registration, the
// world tables first.
void register_data_block(const data_item* block) {
    if (!block) return;
    for (const data_item* b : data_blocks())
        if (b == block) return;
    data_blocks().push_back(block);
}

void restore_data(const data_item* table) { data_ptr = table ? table : &end_item; }

// The first exact match wins. The search of a block stops at its first end item, so a label behind
// one is not found.
void restore_data(const char* label) {
    for (const data_item* b : data_blocks())
        for (const data_item* p = b; p->kind != DATA_END; p++)
            if (p->kind == DATA_LABEL && std::strcmp(p->s, label) == 0) {
                data_ptr = p + 1;
                return;
            }
    data_ptr = &end_item;
}

// For example "%101" gives 5, "$1F" gives 31 and "-12abc" gives -12.
int data_text_to_int(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) i++;
    int negative = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '%') base = 2, i++;
    else if (i < s.size() && s[i] == '$') base = 16, i++;
    long long v = 0;
    for (; i < s.size(); i++) {
        char c = s[i];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else break;
        if (d >= base) break;
        // Stops growing once v passes INT_MAX, which keeps v far inside long long however many
        // digits follow. The limit is one higher so that "-2147483648" is still reached exactly.
        if (v < (long long)INT_MAX + 1) v = v * base + d;
    }
    if (negative) v = -v;
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}

// The "#" flag is what keeps the trailing zeros that %g would drop.
std::string data_float_text(float f) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%#.9g", double(f));
    return buf;
}

int read_int() {
    const data_item* it = take();
    switch (it->kind) {
    case DATA_INT: return it->i;
    case DATA_FLOAT:
        // Only NaN differs from itself. It and values outside the int range are caught first,
        // because converting them to int is undefined.
        if (!(it->f == it->f)) return 0;
        if (it->f >= 2147483647.0f) return INT_MAX;
        if (it->f <= -2147483648.0f) return INT_MIN;
        return int(it->f);
    case DATA_STR: return data_text_to_int(it->s);
    default: return 0;
    }
}

float read_float() {
    const data_item* it = take();
    switch (it->kind) {
    case DATA_INT: return float(it->i);
    case DATA_FLOAT: return it->f;
    // Parses the leading number and ignores the rest; text without one gives 0.
    case DATA_STR: return std::strtof(it->s, nullptr);
    default: return 0.0f;
    }
}

std::string read_str() {
    const data_item* it = take();
    switch (it->kind) {
    case DATA_INT: return std::to_string(it->i);
    case DATA_FLOAT: return data_float_text(it->f);
    case DATA_STR: return it->s;
    default: return "";
    }
}
