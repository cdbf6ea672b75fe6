#pragma once
// The exported factory and release functions of each kind of module library. The host binds them
// by name and refuses a library that lacks either of its pair. A factory stores a new object in
// *out and answers true (false when it made none); a release frees the object and answers true.
class IAugurModule;
class ICustomModule;
class IToolModule;
class IRemindModule;
class IFlashObject;

extern "C" {
using AugurFactoryFn = bool (*)(IAugurModule** out);
using CustomFactoryFn = bool (*)(ICustomModule** out);
using ToolFactoryFn = bool (*)(IToolModule** out);
using RemindFactoryFn = bool (*)(IRemindModule** out);
using FlashFactoryFn = bool (*)(IFlashObject** out);
using ModuleReleaseFn = bool (*)(void* object);
}

inline constexpr char kAugurFactory[] = "DllGetAugurObject";
inline constexpr char kAugurRelease[] = "DllReleaseAugurObject";
inline constexpr char kCustomFactory[] = "DllGetCustomObject";
inline constexpr char kCustomRelease[] = "DllReleaseCustomObject";
inline constexpr char kToolFactory[] = "DllGetToolObject";
inline constexpr char kToolRelease[] = "DllReleaseToolObject";
inline constexpr char kRemindFactory[] = "DllGetAutoRemindObject";
inline constexpr char kRemindRelease[] = "DllReleaseAutoRemindObject";
inline constexpr char kFlashFactory[] = "DllGetFlashObject";
inline constexpr char kFlashRelease[] = "DllReleaseFlashObject";

// A module library declares its pair with these, e.g.
//   extern "C" QTV_MODULE_EXPORT bool DllGetCustomObject(ICustomModule** out);
#define QTV_MODULE_EXPORT __attribute__((visibility("default")))
