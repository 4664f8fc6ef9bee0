#pragma once
// The clipboard formats of reports, as MIME types (they need no registration): cells in the program's own
// record, a chart, and the descriptor of an embedded report. Other programs' object formats are not offered.
namespace ClipboardFormat {

inline constexpr char kNative[] = "application/x-zaq-native";
inline constexpr char kGraph[] = "application/x-zaq-graph";
inline constexpr char kObjectDescriptor[] = "application/x-zaq-object-descriptor";

} // namespace ClipboardFormat
