# The two ways in: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps bench fuzz frames clean

deps:
	@bash scripts/install-deps.sh

play: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLORA_TESTS=OFF
	cmake --build build -j $(JOBS)
	cd build/game && ./quillora

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_SANITIZE=ON -DQUILLORA_WERROR=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
		ctest -j $(JOBS) --output-on-failure --timeout 300

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLORA_TESTS=OFF -DQUILLORA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	cd build-bench/game && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
		./quillora-bench --csv ../bench.csv

# A frame of every screen, as PNGs in build/frames/, for looking at.
frames: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLORA_TESTS=OFF
	cmake --build build -j $(JOBS) --target quillora-frames
	cd build/game && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
		./quillora-frames --out ../frames

# Each fuzz target for FUZZ_SECONDS (60 by default), seeded with files the program writes.
FUZZ_SECONDS ?= 60
fuzz: deps
	@bash scripts/install-deps.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_TESTS=OFF -DQUILLORA_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)
	@cd build-fuzz/game && for t in ../fuzz/fuzz_*; do \
		name=$$(basename $$t); corpus=$(CURDIR)/build-fuzz/fuzz/corpus_$$name; mkdir -p $$corpus; \
		echo "== $$name for $(FUZZ_SECONDS) s"; \
		SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software QUILLORA_FUZZ_SEEDS=$$corpus \
			$$t $$corpus -max_total_time=$(FUZZ_SECONDS) -max_len=20000 -print_final_stats=1 2>&1 | tail -n 12 || exit 1; \
	done

clean:
	rm -rf build build-test build-bench build-fuzz
