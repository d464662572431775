#pragma once

class MessageDispatcher;

// The mailbox: summaries, full records, the new-mail count and the read and processed states.
namespace GameHandler {

void recvGetSimpleMail(const char* body, int length);
void recvAddSimpleMail(const char* body, int length);
void recvDelSimpleMail(const char* body, int length);
void recvGetMailCount(const char* body, int length);
void recvGetMail(const char* body, int length);
void recvReadMail(const char* body, int length);
void recvProcessMail(const char* body, int length);

}  // namespace GameHandler

void registerMailReceivers(MessageDispatcher& dispatcher);
