// Spoils a sample's record, one field at a time, to see that no input crashes or hangs a drawer.

#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace zyr::samples {

/// One change to a record. The changes of a record are numbered from 0: each number set to 0 and then made negative,
/// and each array emptied, in field order. Of an array's elements only the first and the last take part.
class Alteration {
public:
    static Alteration None() { return Alteration(kNone); }
    static Alteration EmptyRecord() { return Alteration(kEmptyRecord); }
    static Alteration Numbered(int number) { return Alteration(number); }

    template <class Record>
    void ApplyTo(Record& record)
    {
        if (m_remaining == kEmptyRecord)
            record = Record{};
        else if (m_remaining != kNone)
            Visit(record);
    }

    /// What was changed, by field positions from 1, such as "field 7.3[0].1 set to 0". Empty when the record has no
    /// change of this number.
    const std::string& Description() const { return m_description; }

private:
    static constexpr int kNone = -1;
    static constexpr int kEmptyRecord = -2;

    /// Converts to the base classes of a record, and to nothing else.
    template <class Record>
    struct BaseOf {
        template <class Base>
        operator Base() const requires(std::is_base_of_v<Base, Record> && !std::is_same_v<Base, Record>);
    };

    explicit Alteration(int number) : m_remaining(number) {}

    /// True for the one change that is due.
    bool IsDue(const char* change);

    template <class Value>
    void Visit(Value& value)
    {
        if constexpr (std::is_same_v<Value, bool> || std::is_same_v<Value, wchar_t> || std::is_const_v<Value>)
            return;
        else if constexpr (std::is_arithmetic_v<Value> || std::is_enum_v<Value>)
            VisitNumber(value);
        else if constexpr (requires { value[0], std::begin(value), std::end(value); })
            VisitArray(value);
        else if constexpr (std::is_aggregate_v<Value> && !requires { Value{BaseOf<Value>{}}; })
            VisitRecord(value);
    }

    template <class Number>
    void VisitNumber(Number& number)
    {
        if (number != Number{} && IsDue("set to 0"))
            number = {};
        if constexpr (std::is_signed_v<Number>) {
            if (number >= 0 && IsDue("made negative"))
                number = number > 0 ? static_cast<Number>(-number) : Number{-1};
        } else if constexpr (requires { Number{-1}; }) {
            if (IsDue("made negative"))
                number = Number{-1};
        }
    }

    template <class Array>
    void VisitArray(Array& array)
    {
        const auto count = static_cast<int>(std::distance(std::begin(array), std::end(array)));
        if constexpr (requires { array.RemoveAll(); }) {
            if (count > 0 && IsDue("emptied"))
                return array.RemoveAll();
        }
        // A fixed array is a row of unrelated sizes; a growing one repeats itself.
        const int step = std::is_aggregate_v<Array> || count < 2 ? 1 : count - 1;
        for (int index = 0; index < count; index += step) {
            m_path.push_back(-1 - index);
            Visit(*std::next(std::begin(array), index));
            m_path.pop_back();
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

    int m_remaining;
    std::vector<int> m_path; ///< field positions from 1, and array indices as -1 - index
    std::string m_description;
};

} // namespace zyr::samples
