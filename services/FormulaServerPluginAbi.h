#pragma once
// The calls that a formula-server plug-in exports (plain C, so that a server need not share our compiler).
// Texts cross in UTF-16 with explicit lengths; texts that the server hands back go through a sink that the
// caller gives, so that no memory changes hands. Every call returns 0 when it was carried out and another
// value when it failed.
#include <cstdint>

extern "C" {

struct ZaqSrvTextSink
{
    void* context;
    void (*write)(void* context, const char16_t* text, int32_t length);
};

// A calendar date and time; year 0 stands for no date.
struct ZaqSrvDate
{
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
};

enum ZaqSrvResultKind : int32_t
{
    kZaqSrvNull = 0,
    kZaqSrvText = 1,
    kZaqSrvNumber = 2
};

// The result of srvCall: it arrives as kind text holding the preset; a server that writes no text keeps it.
struct ZaqSrvResult
{
    int32_t kind;
    double number;
    ZaqSrvTextSink text;
};

typedef int32_t (*ZaqSrvDescriptFn)(ZaqSrvTextSink* description);
typedef int32_t (*ZaqSrvCountFn)(int32_t* count);
typedef int32_t (*ZaqSrvItemTextFn)(int32_t item, ZaqSrvTextSink* text);  // srvItemForm, srvItemDesc, srvConference
typedef int32_t (*ZaqSrvInitializeFn)(const char16_t* accountId, int32_t length, const ZaqSrvDate* loginDate,
                                      const ZaqSrvDate* currentTime, int32_t* accepted);
typedef int32_t (*ZaqSrvCheckFn)(const char16_t* argumentText, int32_t length, int32_t* code);
typedef int32_t (*ZaqSrvCallFn)(const char16_t* argumentText, int32_t length, const char16_t* preset,
                                int32_t presetLength, ZaqSrvResult* result);
typedef void (*ZaqSrvEndFn)(void);

} // extern "C"
