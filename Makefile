# The two ways in: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: play test deps bench fuzz clean

deps:
	@bash scripts/install-deps.sh

play: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUILLORA_TESTS=OFF
	cmake --build build -j $(JOBS)
	cd build/game && ./quillora

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLORA_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
		ctest -j $(JOBS) --output-on-failure --timeout 300

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUILLORA_TESTS=OFF -DQUILLORA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	cd build-bench/game && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software \
		./quillora-bench --csv ../bench.csv

clean:
	rm -rf build build-test build-bench build-fuzz
