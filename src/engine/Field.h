#pragma once

#include <string_view>
#include <tuple>

namespace engine {

// One named member of a record. A record lists its fields once, and the list drives every format:
//
//     static constexpr auto Fields = std::tuple{Field{"Id", &AbilityMin::Id}, Field{"Level", &AbilityMin::Level}};
template <class Record, class Value>
struct Field {
    std::string_view Name;
    Value Record::*Member;
};

template <class Record, class Value>
Field(std::string_view, Value Record::*) -> Field<Record, Value>;

template <class T>
concept HasFields = requires { T::Fields; };

// Calls `visit(name, member)` for each field of `record`, in order.
template <class Record, class Visitor>
void ForEachField(Record& record, Visitor&& visit) {
    std::apply([&](const auto&... field) { (visit(field.Name, record.*field.Member), ...); }, Record::Fields);
}

}  // namespace engine

// Field lists are long enough without the namespace.
using engine::Field;
