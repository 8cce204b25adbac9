// quillora-gen --data DIR --out DIR [--only a,b] [--list]
//
// Writes the game's resource folder: runs every registered module (or the
// ones named by --only) in parallel and reports each module's time. Exits
// with 1 when a module fails.
#include "gen/kit/gen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

namespace fs = std::filesystem;

void gen_close_fonts();   // gen.cpp

static void usage() {
    std::fprintf(stderr, "usage: quillora-gen --data DIR --out DIR [--only name,name] [--list]\n");
}

// Returns 2 for a bad command line or an unknown module name, 1 when the output folder, TTF_Init
// or a module fails, and 0 otherwise.
int main(int argc, char** argv) {
    std::string data, out, only;
    bool list = false;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // An option given last, without its value, fails the i + 1 test and drops through to the
        // usage branch. A repeated option keeps its last value.
        if ((a == "--data" || a == "--out" || a == "--only") && i + 1 < argc) {
            std::string v = argv[++i];
            if (a == "--data") data = v;
            else if (a == "--out") out = v;
            else only = v;
        } else if (a == "--list") {
            list = true;
        } else {
            usage();
            return 2;
        }
    }
    auto& modules = gen_modules();
    // Registration follows link order, so sorting makes the listing and the starting order
    // independent of the build. It has to happen before pointers to the elements are taken below.
    std::sort(modules.begin(), modules.end(),
              [](const gen_module& a, const gen_module& b) { return std::strcmp(a.name, b.name) < 0; });
    if (list) {
        for (auto& m : modules) std::printf("%s\n", m.name);
        return 0;
    }
    if (data.empty() || out.empty()) {
        usage();
        return 2;
    }

    // Points into the registry itself, so the registry must not grow or be reordered from here on.
    std::vector<const gen_module*> chosen;
    if (only.empty()) {
        for (auto& m : modules) chosen.push_back(&m);
    } else {
        // A set, so a name given twice runs once: "b,a,,b" leaves a and b, the empty piece being
        // skipped.
        std::set<std::string> wanted;
        size_t start = 0;
        while (start <= only.size()) {
            size_t comma = only.find(',', start);
            std::string name = only.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (!name.empty()) wanted.insert(name);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        for (auto& name : wanted) {
            auto it = std::find_if(modules.begin(), modules.end(), [&](const gen_module& m) { return name == m.name; });
            if (it == modules.end()) {
                std::fprintf(stderr, "quillora-gen: no module named %s\n", name.c_str());
                return 2;
            }
            chosen.push_back(&*it);
        }
    }

    // The error_code overload reports a failure here instead of throwing out of main.
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "quillora-gen: can't create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    // Both folders are fixed before the first thread starts, so the workers can read them without
    // a lock.
    gen_out_dir = fs::absolute(out).lexically_normal().string();
    gen_data_dir = fs::absolute(data).lexically_normal().string();

    // Library set-up stays on this thread; the modules only use it.
    SDL_Init(0);
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "quillora-gen: TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    // Shared machine: at most eight threads.
    int hw = int(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0 when it can't tell; that counts as 4. A 16-core machine
    // gives 8, a 2-core one 2.
    gen_threads = std::max(1, std::min(hw > 0 ? hw : 4, 8));

    auto t0 = std::chrono::steady_clock::now();
    // The next unclaimed index in chosen. fetch_add gives each index to a single worker, so no
    // module runs twice and a slow one doesn't hold up the rest.
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex print_mutex;
    auto work = [&] {
        for (;;) {
            size_t i = next.fetch_add(1);
            if (i >= chosen.size()) return;
            const gen_module* m = chosen[i];
            auto s = std::chrono::steady_clock::now();
            std::string error;
            // An exception that left a thread's function would end the whole process, so it is
            // turned into a message and the worker goes on to the next module.
            try {
                m->run();
            } catch (const std::exception& e) {
                error = e.what();
            } catch (...) {
                error = "unknown error";
            }
            double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s).count();
            std::lock_guard<std::mutex> lock(print_mutex);
            if (error.empty()) {
                std::printf("  %-14s %8.0f ms\n", m->name, ms);
            } else {
                failures++;
                std::fprintf(stderr, "quillora-gen: module %s failed: %s\n", m->name, error.c_str());
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> pool;
    int nthreads = std::max(1, std::min(gen_threads, int(chosen.size())));
    for (int k = 0; k < nthreads; k++) pool.emplace_back(work);
    // All workers must have finished before the failure count is final and the libraries are shut
    // down.
    for (auto& t : pool) t.join();
    double total = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("quillora-gen: %zu modules in %.0f ms into %s\n", chosen.size(), total, gen_out_dir.c_str());

    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    gen_close_fonts();
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
    return failures ? 1 : 0;
}
