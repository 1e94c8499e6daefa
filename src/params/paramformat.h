#pragma once
// Display text of single parameter values: the text of each value in a code
// line, of each entry of a choice list and of a check box caption. Every
// value of every kind gives a text; unknown values show a numeric fallback.

#include <cstdint>
#include <string>
#include <vector>

#include <QString>
#include <QStringView>

#include "gametext.h"
#include "shownwords.h"

class Scenario;
struct GameData;
struct EditorConfig;

// Texts put one after another into a buffer the caller keeps: a listing puts
// millions of values, far too many for a string each.
class TextOut
{
public:
    TextOut(std::u16string &buffer, Wording wording, const WordBook *book = nullptr)
        : m_b(buffer), m_wording(wording), m_book(book)
    {
    }

    void Put(char16_t c) { m_b.push_back(c); }
    // A word of the game's vocabulary (a literal marked with SHOWN_WORD), in
    // the wording of this text, or from its book when it has one.
    void PutWord(const char16_t *word) { Put(m_book ? m_book->Word(word) : WordIn(m_wording, word)); }
    void Put(const char16_t *s) { m_b.append(s); }
    void Put(QStringView s) { m_b.append(reinterpret_cast<const char16_t *>(s.data()), size_t(s.size())); }
    // Decimal, at least width characters with zeros after the sign, as
    // printf's "%0<width>d" writes it.
    void PutNumber(int64_t n, int width = 0);

protected:
    std::u16string &m_b;
    Wording m_wording;
    const WordBook *m_book;
};

// Text of a stored value, as the window shows it. paramIndex and code are -1
// for list entries shown without a code (only kind 38 looks at them).
// Names and list lengths come from game.
QString FormatParamValue(const GameData &game, int paramIndex, int code, uint32_t kind, uint32_t value);
// The same text, put into out in its wording.
void PutParamValue(const GameData &game, TextOut &out, int paramIndex, int code, uint32_t kind, uint32_t value);

// A value picked from a text list: VALUE_NONE gives noneText ("無" when
// noneText is null), a value below n its text, anything else "?:<value>".
QString ChoiceText(uint32_t value, const char16_t *noneText, const char16_t *const *texts, uint32_t n);

// The scenario file a kind 55 value names ("R_07.eex", "S_00.eex"); empty
// for a value past the configuration's scenarios.
QString ScenarioFileName(const EditorConfig &config, uint32_t value);

// The general fallback "Para<kind>-<value>", for a value its kind does not know.
void PutGeneralFallback(TextOut &out, uint32_t kind, uint32_t value);

// Reads the text parameter at the scenario's cursor (moving it past the zero
// byte). With a codePage (949 or 950), the bytes are decoded in it (bytes
// that do not decode give an empty text) and each line feed becomes CR LF;
// with 0 only the cursor moves. ok (optional) is false when there was no
// text parameter to read at the cursor.
QString ReadParamText(Scenario &scenario, int codePage, bool *ok = nullptr);

// Text of a variable list: the values in decimal separated by commas.
QString VarListText(const std::vector<uint16_t> &list);
// Parses a variable list. The strict form (the first list) is numbers
// separated by single commas; the lenient form (the second list) also skips
// empty items. Numbers of 65536 or more, or below 0, are left out of the
// list and reported in dropped. False when the text is not a list.
bool ParseVarList(const QString &text, bool lenient, std::vector<uint16_t> &out,
                  std::vector<qint64> *dropped = nullptr);
