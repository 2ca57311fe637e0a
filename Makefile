# make run  - install what is missing, build, start the register on its embedded database
# make test - install what is missing, build, run every test
# make bench - build, run every benchmark program; fails when a benchmark could not measure or
#              reported no ratio (make test runs each once on a small register for that)
PACKAGES := cmake g++ ninja-build ccache pkg-config qt6-base-dev qt6-charts-dev libqt6sql6-sqlite \
            libqt6sql6-odbc unixodbc-dev libsqliteodbc libxlsxwriter-dev mdbtools-dev libsqlite3-dev \
            libgtest-dev libbenchmark-dev sqlite3 xvfb xauth poppler-utils unzip \
            qt6-translations-l10n
BUILD ?= build
DATA_HOME := $(or $(XDG_DATA_HOME),$(HOME)/.local/share)
DATA_DIR := $(DATA_HOME)/Veltrana
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: run test build configure packages bench

packages:
	@missing=""; for p in $(PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  if [ "$$(id -u)" = 0 ]; then SUDO=""; else SUDO="sudo"; fi; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

configure: packages
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p "$(DATA_HOME)"
	./$(BUILD)/veltrana "DBSQL=3;DB=$(DATA_DIR)/Veltrana.db;"

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@status=0; for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || status=1; fi; \
	done; exit $$status
