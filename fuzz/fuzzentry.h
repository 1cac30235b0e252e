#pragma once

#include <cstddef>
#include <cstdint>

// The work of one fuzz input, shared by the libFuzzer targets and by the
// corpus run in the tests, so that both feed the readers the same way.

// Makes the offscreen application and the box recorder the readers need;
// both live as long as the process.
void fuzzInitialize(const char* name);

// Reads the input as a chart document and as a fragment pasted at a dot; a
// chart that was read is laid out and written again.
void fuzzChartReader(const uint8_t* data, size_t size);

// Reads the input as a project description, and as a project archive: its
// description, and every chart document it names, read and parsed; then
// saves what it read, the entries it could not read copied as stored, and
// checks the copy gives them back byte for byte.
void fuzzProjectReader(const uint8_t* data, size_t size);
