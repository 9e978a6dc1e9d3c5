/*
 * Copies one rebate message field by field into a plain record, so that the values can be kept
 * after the message itself is gone.
 */
#include "client/model/draw/RebateRecord.h"

#include "protocol/draw_state.pb.h"

namespace client {

RebateRecord::RebateRecord(const proto::DrawCardRebate& record)
    : rebateId(record.rebate_id()),
      rebateCount(record.rebate_count()),
      rebateTime(record.rebate_time()),
      rebateEndTime(record.rebate_end_time()),
      rebateMoney(record.rebate_money()),
      rebateTemMoney(record.rebate_tem_money()),
      currentDrawCount(record.current_draw_count()) {}

}  // namespace client
