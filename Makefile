# Entry points for a fresh Debian 12 machine: `make run` builds and starts the
# game, `make test` builds and runs every test. Both install missing Debian
# packages first (with sudo only when not root) and the German locale the
# number formatting tests run under; EXTRA_PACKAGES adds more (CI's clang-format).
# `make fuzz` runs every fuzz target for FUZZ_SECONDS (make fuzz FUZZ_SECONDS=600).

JOBS ?= $(shell nproc)
PACKAGES := build-essential cmake ninja-build pkg-config ccache git locales \
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libsqlite3-dev sqlite3 libstb-dev libvorbis-dev libfreetype-dev fonts-dejavu-core \
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libegl1 libegl-mesa0 xvfb xdotool clang libclang-rt-dev $(EXTRA_PACKAGES)
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
FUZZ_SECONDS ?= 20

.PHONY: deps run test test-asan fuzz bench check-format clean

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing: $$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
	@if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$$'; then \
	  echo "Generating the de_DE.UTF-8 locale"; \
	  $(SUDO) sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen; \
	  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $(SUDO) tee -a /etc/locale.gen >/dev/null; \
	  $(SUDO) locale-gen >/dev/null; \
	fi

build/%/build.ninja:
	cmake --preset $*

run: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target beltworks
	./build/release/src/app/beltworks $(ARGS)

test: deps build/debug/build.ninja
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps build/asan-ubsan/build.ninja
	cmake --build --preset asan-ubsan -j $(JOBS)
	ctest --preset asan-ubsan -j $(JOBS)

fuzz: deps build/fuzz/build.ninja
	cmake --build --preset fuzz -j $(JOBS)
	bash fuzz/run.sh build/fuzz $(FUZZ_SECONDS)

bench: deps build/release/build.ninja
	cmake --build --preset release -j $(JOBS)
	bash bench/run_all.sh build/release

check-format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
