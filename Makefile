# Zantro: set-up, build, test and run on a Debian 12 PC.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
TSAN_BUILD ?= build-tsan
HANDHELD_BUILD ?= build-handheld
ARMEL_BUILD ?= build-armel

.PHONY: all deps deps-game game build build-asan build-fuzz build-tsan build-handheld build-armel run test test-normal test-asan test-tsan test-handheld test-armel test-fuzz bench fuzz clean

all: game

# What the tests, benchmarks, fuzzing and the cross build need, the game's
# own packages included; `deps-game` only what building the game needs.
deps:
	@./scripts/install-deps.sh
deps-game:
	@./scripts/install-deps.sh game

# A first configuration leaves the tests out, so that `make run` needs
# nothing of them; `make build` switches them on in the same folder.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DZANTRO_WERROR=ON -DZANTRO_TESTS=OFF

# The game, the tools that generate its data, and the data.
game: deps-game $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target zantro

# Everything: the game, its tests and benchmarks.
build: deps
	cmake -S . -B $(BUILD) -DZANTRO_WERROR=ON -DZANTRO_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -DZANTRO_WERROR=ON -DZANTRO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_BUILD) -j $(JOBS)

build-fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
	  -DZANTRO_FUZZ=ON -DZANTRO_TESTS=OFF -DZANTRO_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Builds the game, lays out its working folder and starts the game in it.
run: game
	cd $(BUILD)/zantro && ./zantro

test: test-normal test-asan test-tsan test-handheld test-armel test-fuzz

test-normal: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# Every test again under ThreadSanitizer: the logo, status and blinker
# threads, the mixer's thread and its music hook, the screens that stop and
# restart the threads, and a scripted game. Any report fails its test.
build-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -DZANTRO_WERROR=ON -DZANTRO_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS)

test-tsan: build-tsan
	cd $(TSAN_BUILD) && TSAN_OPTIONS=halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)

# The handheld's program and every test, built and run on the PC: the
# register window, the battery and the menu program pointed at stand-ins, and
# the tests of what only a PC has (its window, its keyboard) skipped.
build-handheld: deps
	cmake -S . -B $(HANDHELD_BUILD) -DZANTRO_HANDHELD=ON -DZANTRO_TESTS=ON -DZANTRO_WERROR=ON
	cmake --build $(HANDHELD_BUILD) -j $(JOBS)

test-handheld: build-handheld
	cd $(HANDHELD_BUILD) && ctest --output-on-failure -j $(JOBS)

# The code free of SDL (the settings store, the register and battery
# routines) and its tests, cross-built for 32-bit ARM (char unsigned, long 32
# bits) and run under qemu-arm.
build-armel: deps
	cmake -S . -B $(ARMEL_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/toolchains/armel.cmake \
	  -DZANTRO_PORTABLE=ON -DZANTRO_WERROR=ON
	cmake --build $(ARMEL_BUILD) -j $(JOBS)

test-armel: build-armel
	cd $(ARMEL_BUILD) && ctest --output-on-failure -j $(JOBS)

# A bounded run of every fuzz target: FUZZ_RUNS inputs, cut at FUZZ_TIME
# seconds on a slow machine. `make fuzz` gives each target FUZZ_TIME seconds
# with no limit on the inputs (-1 runs); the last line tells how many ran.
FUZZ_RUNS ?= 20000
FUZZ_TIME ?= 60
test-fuzz: build-fuzz
	@for f in $(FUZZ_BUILD)/fuzz/*_fuzz; do \
	  [ -x "$$f" ] || continue; \
	  echo "== $$f -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_TIME)"; \
	  "$$f" -runs=$(FUZZ_RUNS) -max_total_time=$(FUZZ_TIME) > $(FUZZ_BUILD)/fuzz.log 2>&1 \
	    || { tail -n 60 $(FUZZ_BUILD)/fuzz.log; exit 1; }; \
	  tail -n 1 $(FUZZ_BUILD)/fuzz.log; \
	done
fuzz: FUZZ_RUNS = -1
fuzz: FUZZ_TIME = 1200
fuzz: test-fuzz

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && echo "== $$b" && (cd $(BUILD)/zantro && "$(CURDIR)/$$b") || true; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(TSAN_BUILD) $(HANDHELD_BUILD) $(ARMEL_BUILD)
