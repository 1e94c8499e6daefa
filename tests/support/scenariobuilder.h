#pragma once
// Byte builders for scenario files, and a generator of random valid
// scenarios in canonical form. Used by tests, benchmarks and fuzz seeds.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <QByteArray>

class ScenarioDocument;

namespace qmtest {

QByteArray U16(uint32_t v);
QByteArray U32(uint32_t v);

// Parameter encodings.
QByteArray P16(uint16_t kind, uint16_t value);          // tag = kind
QByteArray P32(int32_t value, uint16_t tag = 4);        // kinds 4 and 258
QByteArray PStr(const QByteArray &text, uint16_t tag = 5);
QByteArray PPoint(int32_t x, int32_t y);
QByteArray PRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
QByteArray PTroop(uint16_t value);                      // kind 259, tag 3
QByteArray VarLists(const std::vector<uint16_t> &a, const std::vector<uint16_t> &b);

// A code: its number followed by its parameter bytes.
QByteArray Code(uint16_t code, const QByteArray &params = {});
// A nested block prefixed by its 16-bit length.
QByteArray Nested(const QByteArray &block);

// Section of a scene with several sections: length + block.
QByteArray MultiSection(const QByteArray &block);
// Section of a one-section scene: code 2 with its text, code 0, nested body.
QByteArray SingleSection(const QByteArray &body, const QByteArray &text = {});
// Scene: section count + sections.
QByteArray Scene(const std::vector<QByteArray> &sections);
// Header + scene table + scenes stored one after another.
QByteArray File(const std::vector<QByteArray> &scenes);

// Initial parameter bytes of a code, as a new code gets them.
QByteArray DefaultParams(int code);

// Random valid scenarios. The generator builds a tree of codes that obeys
// every rule of the format, with random parameter values, and serialises it
// canonically (scenes in order right after the table, jumps as distances).
struct GenOptions {
    int scenes = 3;
    int maxSections = 3;
    int maxCodesPerBlock = 8;
    int maxNesting = 3;
    bool jumps = true;
    bool allCodes = true;          // draw from every code, not only short ones
    int targetBytes = 0;           // when > 0, keep adding scenes until this size
    int sectionFill = 0;           // when > 0, fill sections up to about this many bytes
};
QByteArray RandomScenario(std::mt19937 &rng, const GenOptions &opt = {});

// The scenario of the benchmarks, of about this many megabytes: hundreds of
// scenes, sections near the 64 KB limit, every code, sub-events, test chains
// and jumps. The same bytes every time for the same size.
QByteArray BenchScenario(int megabytes);
// That scenario written into dir and opened in doc, as the editor opens a
// file: false when either fails.
bool OpenBenchScenario(const QString &dir, int megabytes, ScenarioDocument &doc);
// The scenario with needle put before the first text of about every tenth
// code (of the next code with a text after each tenth), for the replace's
// benchmark: a text that occurs in every tenth code. Empty when it does not
// load or save.
QByteArray WithTextInEveryTenthCode(const QByteArray &scenario, const QByteArray &needle);

} // namespace qmtest
