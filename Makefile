# Two entry points: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
# qttranslations5-l10n holds Qt's own texts (qtbase_ru.qm): the Russian interface's
# standard dialogs and buttons read Russian only with it. The benchmark
# (tools/benchlayout) drives the program through the X server's XTEST and
# DAMAGE extensions.
DEPS = cmake make g++ python3 qtbase5-dev qtbase5-private-dev qttools5-dev qttools5-dev-tools \
       qttranslations5-l10n fonts-dejavu-core xvfb xauth zlib1g-dev libx11-dev libxtst-dev libxdamage-dev
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test clean

deps:
	@missing=""; for p in $(DEPS); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	fi

build: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_TESTS=OFF
	cmake --build build -j $(JOBS)

run: build
	cd build && if [ -n "$$DISPLAY" ]; then ./tarvix; else xvfb-run -a ./tarvix; fi

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTARVIX_SANITIZE=ON -DTARVIX_TESTS=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build build-test
