// Spoils a sample's record, a field or a few at a time, to see that no input crashes or hangs a drawer.

#pragma once

#include "framework/cstring.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace zyr::samples {

/// One change to a record, or a few. The changes of a record are numbered from 0, in field order, and each field has
/// them in this order:
///   - a number: set to 0, made negative; then a floating one is set to NaN, +inf, -inf, +1e300, -1e300, +1e-300 and
///     -1e-300 (a float to its own largest, smallest normal and their negatives instead of the powers), and an integer
///     or an enumeration with a fixed type to the largest and the smallest value of its type;
///   - a text: made long (10,000 characters), made odd (surrogates, non-characters, marks, a zero inside);
///   - a growing array: emptied, then the changes of its first and its last element;
///   - a fixed array: the changes of each element, since they are unrelated sizes.
/// A change that would leave the field as it is (0 set to 0, an unsigned number made negative) is left out.
class Alteration {
public:
    static Alteration None() { return Alteration(Kind::None); }
    static Alteration EmptyRecord() { return Alteration(Kind::EmptyRecord); }
    static Alteration Numbered(int number) { return Alteration(Kind::Numbered, number); }
    /// Two or three changes of different fields, drawn from the record's numbered changes by a generator with this
    /// seed. The same seed and record give the same changes on every machine.
    static Alteration Combined(unsigned seed) { return Alteration(Kind::Combined, 0, seed); }
    /// One text of the record made a note of 100,000 characters, as a host may paste into a label: the text numbered
    /// `choice` modulo their count, in field order, in place of its change "made long".
    static Alteration LongNote(unsigned choice) { return Alteration(Kind::LongNote, 0, choice); }

    template <class Record>
    void ApplyTo(Record& record)
    {
        if (m_kind == Kind::EmptyRecord) {
            record = Record{};
            return;
        }
        if (m_kind == Kind::Combined) {
            Survey(record);
            ChooseCombination();
        }
        if (m_kind == Kind::LongNote) {
            Survey(record);
            ChooseText();
        }
        if (!m_due.empty())
            Pass(record);
    }

    /// What was changed, by field positions from 1, such as "field 7.3[0].1 set to 0" or "field 2 set to NaN, field 5
    /// made long". Empty when the record has no change of this number.
    const std::string& Description() const { return m_description; }

    /// The text of the change "made long".
    static CString LongText();
    /// The text of the change "made odd".
    static CString OddText();
    /// The text of a long note: Latin, Korean, Hebrew and Arabic words in turn, so that its glyphs come from several
    /// faces in many runs of both directions.
    static CString NoteText();

private:
    enum class Kind { None, EmptyRecord, Numbered, Combined, LongNote };

    /// Converts to the base classes of a record, and to nothing else.
    template <class Record>
    struct BaseOf {
        template <class Base>
        operator Base() const requires(std::is_base_of_v<Base, Record> && !std::is_same_v<Base, Record>);
    };

    template <class Number>
    struct Named {
        Number value;
        std::string name;
    };

    explicit Alteration(Kind kind, int number = 0, unsigned seed = 0) : m_kind(kind), m_seed(seed)
    {
        if (kind == Kind::Numbered && number >= 0)
            m_due.push_back(number);
    }

    /// Walks the record, counting its changes and making those that are due.
    template <class Record>
    void Pass(Record& record)
    {
        m_number = 0;
        Visit(record);
    }

    /// Walks the record without changing it, and notes the field of each change.
    template <class Record>
    void Survey(Record& record)
    {
        m_isSurvey = true;
        Pass(record);
        m_isSurvey = false;
    }

    /// Picks two or three changes of unrelated fields from those found by the survey.
    void ChooseCombination();
    /// Picks the text whose change "made long" gives the long note.
    void ChooseText();

    /// True for a change that is due; it is then added to the description.
    bool IsDue(const char* change);
    bool IsDue(const std::string& change) { return IsDue(change.c_str()); }

    template <class Value>
    void Visit(Value& value)
    {
        if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, wchar_t> || std::is_const_v<Value>)
            return;
        else if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>)
            VisitNumber(value);
        else if constexpr (std::is_same_v<Value, CString>)
            VisitText(value);
        else if constexpr (requires { value[0], std::begin(value), std::end(value); })
            VisitArray(value);
        else if constexpr (std::is_aggregate_v<Value> && !requires { Value{BaseOf<Value>{}}; })
            VisitRecord(value);
    }

    /// The values past 0 and -1 that a number of this type is set to.
    template <class Number>
    static std::vector<Named<Number>> ExtremesOf()
    {
        using Limits = std::numeric_limits<Number>;
        if constexpr (std::is_same_v<Number, float>) {
            return {{Limits::quiet_NaN(), "NaN"}, {Limits::infinity(), "+inf"}, {-Limits::infinity(), "-inf"},
                    {Limits::max(), "+FLT_MAX"},  {-Limits::max(), "-FLT_MAX"}, {Limits::min(), "+FLT_MIN"},
                    {-Limits::min(), "-FLT_MIN"}};
        } else if constexpr (std::is_floating_point_v<Number>) {
            return {{Limits::quiet_NaN(), "NaN"},
                    {Limits::infinity(), "+inf"},
                    {-Limits::infinity(), "-inf"},
                    {1e300, "+1e300"},
                    {-1e300, "-1e300"},
                    {1e-300, "+1e-300"},
                    {-1e-300, "-1e-300"}};
        } else if constexpr (std::is_integral_v<Number>) {
            return LimitsOf<Number, Number>();
        } else if constexpr (requires { Number{std::underlying_type_t<Number>{}}; }) {
            return LimitsOf<Number, std::underlying_type_t<Number>>();
        } else {
            return {};
        }
    }

    /// The largest value of an integer type, and the smallest unless that is 0.
    template <class Number, class Integer>
    static std::vector<Named<Number>> LimitsOf()
    {
        constexpr Integer kLargest = std::numeric_limits<Integer>::max();
        constexpr Integer kSmallest = std::numeric_limits<Integer>::min();
        std::vector<Named<Number>> limits{{Number{kLargest}, "+" + std::to_string(kLargest)}};
        if constexpr (kSmallest != 0)
            limits.push_back({Number{kSmallest}, std::to_string(kSmallest)});
        return limits;
    }

    template <class Number>
    static bool IsSame(Number a, Number b)
    {
        if constexpr (std::is_floating_point_v<Number>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    template <class Number>
    void VisitNumber(Number& number)
    {
        // Each condition looks at the original value, so that the numbering does not depend on earlier changes.
        const Number original = number;
        if (original != Number{} && IsDue("set to 0"))
            number = {};
        if constexpr (std::is_signed_v<Number>) {
            if (original >= 0 && IsDue("made negative"))
                number = original > 0 ? static_cast<Number>(-original) : Number{-1};
        } else if constexpr (requires { Number{-1}; }) {
            if (IsDue("made negative"))
                number = Number{-1};
        }
        static const std::vector<Named<Number>> kExtremes = ExtremesOf<Number>();
        for (const auto& [value, name] : kExtremes) {
            if (!IsSame(original, value) && IsDue("set to " + name))
                number = value;
        }
    }

    void VisitText(CString& text)
    {
        const bool isNote = m_kind == Kind::LongNote;
        if (m_isSurvey && isNote)
            m_textChanges.push_back(m_number);
        if (IsDue(isNote ? "made 100,000 characters long" : "made long"))
            text = isNote ? NoteText() : LongText();
        if (IsDue("made odd"))
            text = OddText();
    }

    template <class Array>
    void VisitArray(Array& array)
    {
        const auto count = static_cast<int>(std::distance(std::begin(array), std::end(array)));
        bool isEmptied = false;
        if constexpr (requires { array.RemoveAll(); })
            isEmptied = count > 0 && IsDue("emptied");
        // A fixed array is a row of unrelated sizes; a growing one repeats itself.
        const int step = std::is_aggregate_v<Array> || count < 2 ? 1 : count - 1;
        for (int index = 0; index < count; index += step) {
            m_path.push_back(-1 - index);
            Visit(*std::next(std::begin(array), index));
            m_path.pop_back();
        }
        if constexpr (requires { array.RemoveAll(); }) {
            if (isEmptied)
                array.RemoveAll();
        }
    }

    template <class Record>
    void VisitRecord(Record& record)
    {
        [[maybe_unused]] const auto visit = [this](auto&... fields) {
            m_path.push_back(0);
            ((++m_path.back(), this->Visit(fields)), ...);
            m_path.pop_back();
        };
#include "samples/bind_fields.inc"
    }

    Kind m_kind;
    unsigned m_seed;                               ///< of a combination, or the choice of a long note
    std::vector<int> m_due;                        ///< the numbers of the changes to make, ascending
    int m_number = 0;                              ///< the number of the next change met
    bool m_isSurvey = false;                       ///< when set, nothing is due and the fields of the changes are noted
    std::vector<int> m_path;                       ///< field positions from 1, and array indices as -1 - index
    std::vector<std::vector<int>> m_fieldOfChange; ///< by number, from the survey
    std::vector<int> m_textChanges;                ///< the numbers of the changes "made long", from the survey
    std::string m_description;
};

} // namespace zyr::samples
