#include "MailReceivers.h"

#include <algorithm>
#include <cstdint>

#include "GameHandler.h"
#include "MailDataManager.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "MailSenders.h"
#include "SharedRecords.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"

namespace {

const uint32_t kReadMail = 2;
const uint32_t kProcessedMail = 3;

template <class Summaries>
void insertSummaries(const Summaries& message) {
    MailDataManager* mails = MailDataManager::getInstance();
    for (const auto& summary : message.mail()) {
        MailInfo mail;
        mail.initWithSimpleMail(summary);
        mails->insertMail(mail);
    }
}

// The mails as they stand now.
SharedRecords<MailInfo> heldMails() { return SharedRecords<MailInfo>(MailDataManager::getInstance()->getMails()); }

void postMails() {
    SharedRecords<MailInfo> mails = heldMails();
    Payloads::post<kMailsChanged>(nullptr, nullptr, false, &mails);
}

void setState(uint32_t id, uint32_t state) {
    if (MailDataManager::Entry mail = MailDataManager::getInstance()->getMailById(id)) mail->setState(state);
}

}  // namespace

namespace GameHandler {

void recvGetSimpleMail(const char* body, int length) {
    brel::S2C_GetSimpleMail message;
    if (!parse(body, length, message)) return;
    MailDataManager* mails = MailDataManager::getInstance();
    mails->clear();
    insertSummaries(message);
    std::vector<uint32_t> ids;
    for (const MailDataManager::Entry& mail : mails->getMailsByTag(0)) ids.push_back(mail->getId());
    MailSenders::sendGetMail(ids);
    postMails();
}

void recvAddSimpleMail(const char* body, int length) {
    brel::S2C_AddSimpleMail message;
    if (!parse(body, length, message)) return;
    insertSummaries(message);
    std::vector<uint32_t> ids;
    for (const auto& summary : message.mail()) ids.push_back(summary.id());
    MailSenders::sendGetMail(ids);
    postMails();
}

void recvDelSimpleMail(const char* body, int length) {
    brel::S2C_DelSimpleMail message;
    if (!parse(body, length, message)) return;
    for (uint32_t id : message.id()) MailDataManager::getInstance()->removeMail(id);
    postMails();
}

void recvGetMailCount(const char* body, int length) {
    brel::S2C_GetMailCount message;
    if (!parse(body, length, message)) return;
    MailDataManager::getInstance()->setNewMailCount(int(std::min<uint32_t>(message.new_mail_count(), INT32_MAX)));
    SharedRecords<MailInfo> mails = heldMails();
    Payloads::post<kMailCountChanged>(nullptr, nullptr, false, &mails);
}

// The mail replies below apply whatever their result says.
void recvGetMail(const char* body, int length) {
    brel::S2C_GetMail message;
    if (!parse(body, length, message)) return;
    for (const auto& record : message.mail()) {
        MailInfo mail;
        mail.initWithMail(record);
        MailDataManager::getInstance()->updateMail(mail);
    }
    postMails();
}

void recvReadMail(const char* body, int length) {
    brel::S2C_ReadMail message;
    if (!parse(body, length, message)) return;
    for (uint32_t id : message.id()) setState(id, kReadMail);
    postMails();
}

void recvProcessMail(const char* body, int length) {
    brel::S2C_ProcessMail message;
    if (!parse(body, length, message)) return;
    setState(message.id(), kProcessedMail);
    Payloads::post<kMailProcessed>(engine::CCInteger::create(int(message.id())));
}

}  // namespace GameHandler

void registerMailReceivers(MessageDispatcher& dispatcher) {
    dispatcher.registerReceivers({
        {brel::ID_S2C_GetSimpleMail, &GameHandler::recvGetSimpleMail},
        {brel::ID_S2C_AddSimpleMail, &GameHandler::recvAddSimpleMail},
        {brel::ID_S2C_DelSimpleMail, &GameHandler::recvDelSimpleMail},
        {brel::ID_S2C_GetMailCount, &GameHandler::recvGetMailCount},
        {brel::ID_S2C_GetMail, &GameHandler::recvGetMail},
        {brel::ID_S2C_ReadMail, &GameHandler::recvReadMail},
        {brel::ID_S2C_ProcessMail, &GameHandler::recvProcessMail},
    });
}
