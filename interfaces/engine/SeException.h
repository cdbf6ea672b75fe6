#pragma once
// The exception that stands for a structured exception of the system's contracts, with its message
// table. Linux has no structured-exception translator and no signal is turned into an exception:
// the table stays as data for the code that reports such codes.
#include <cstdint>
#include <cstring>

struct SE_Exception {
  std::uint32_t code = 0;
  char message[512] = {};
};

// The message of a structured exception code.
inline const char* SeExceptionMessage(std::uint32_t code) {
  struct Entry {
    std::uint32_t code;
    const char* message;
  };
  static const Entry kTable[] = {
      {0x80000002u, "数据类型不匹配错误."},
      {0x80000003u, "断点引发的错误."},
      {0x80000004u, "使用assert或是用其他单指令机制引发的异常. "},
      {0xC0000005u, "非法访问错误."},
      {0xC0000006u, "线程试图访问页的异常. "},
      {0xC000001Du, "线程试图执行非法指令. "},
      {0xC0000025u, "线程试图在无法继续的异常之后继续执行. "},
      {0xC0000026u, "异常句柄返回一个非法的部署给异常发送器，通过使用如C的高级语言可避免此类异常. "},
      {0xC000008Cu, "线程试图访问系统."},
      {0xC000008Du, "浮点操作的操作数太小发生异常."},
      {0xC000008Eu, "浮点数除零错误."},
      {0xC000008Fu, "浮点数操作的结果不严密."},
      {0xC0000090u, "浮点数操作非法. "},
      {0xC0000091u, "浮点数上溢出."},
      {0xC0000092u, "浮点数操作引发栈上溢或是下溢. "},
      {0xC0000093u, "浮点数下溢出."},
      {0xC0000094u, "整数除零异常. "},
      {0xC0000095u, "整数溢出异常. "},
      {0xC0000096u, "线程试图执行不符合当前机器模式的指令. "},
      {0xC00000FDu, "线程堆栈用尽."},
  };
  for (const Entry& e : kTable) {
    if (e.code == code) return e.message;
  }
  return "未知的结构化异常.";
}

// An SE_Exception of a code, its message copied into the zero-filled field.
inline SE_Exception MakeSeException(std::uint32_t code) {
  SE_Exception e;
  e.code = code;
  std::strncpy(e.message, SeExceptionMessage(code), sizeof(e.message) - 1);
  return e;
}
