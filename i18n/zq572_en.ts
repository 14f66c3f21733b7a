<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>zq572</name>
    <message>
        <source>机型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>频段</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>段宽</source>
        <translation>Bandwidth</translation>
    </message>
    <message>
        <source>噪音级数</source>
        <translation>Squelch level</translation>
    </message>
    <message>
        <source>发射限时TOT</source>
        <translation>TX time-out (TOT)</translation>
    </message>
    <message>
        <source>省电功能</source>
        <translation>Battery save</translation>
    </message>
    <message>
        <source>Beep标志</source>
        <translation>Beep</translation>
    </message>
    <message>
        <source>信道扫描</source>
        <translation>Channel scan</translation>
    </message>
    <message>
        <source>优先扫描</source>
        <translation>Priority scan</translation>
    </message>
    <message>
        <source>优先扫描信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <source>扫描方式</source>
        <translation>Scan mode</translation>
    </message>
    <message>
        <source>停留时间</source>
        <translation>Dwell time</translation>
    </message>
    <message>
        <source>回扫时间</source>
        <translation>Resume time</translation>
    </message>
    <message>
        <source>恢复信道</source>
        <translation>Revert channel</translation>
    </message>
    <message>
        <source>选扫描信道</source>
        <translation>Scan list</translation>
    </message>
    <message>
        <source>测试</source>
        <translation>Test </translation>
    </message>
    <message>
        <source>(空)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>0级</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1级</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2级</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3级</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4级</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5级</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6级</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7级</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8级</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9级</source>
        <translation>9</translation>
    </message>
    <message>
        <source>30秒</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>60秒</source>
        <translation>60 s</translation>
    </message>
    <message>
        <source>90秒</source>
        <translation>90 s</translation>
    </message>
    <message>
        <source>120秒</source>
        <translation>120 s</translation>
    </message>
    <message>
        <source>150秒</source>
        <translation>150 s</translation>
    </message>
    <message>
        <source>180秒</source>
        <translation>180 s</translation>
    </message>
    <message>
        <source>210秒</source>
        <translation>210 s</translation>
    </message>
    <message>
        <source>240秒</source>
        <translation>240 s</translation>
    </message>
    <message>
        <source>270秒</source>
        <translation>270 s</translation>
    </message>
    <message>
        <source>300秒</source>
        <translation>300 s</translation>
    </message>
    <message>
        <source>载波控制方式</source>
        <translation>Carrier operated</translation>
    </message>
    <message>
        <source>时间控制方式</source>
        <translation>Time operated</translation>
    </message>
    <message>
        <source>0.5秒</source>
        <translation>0.5 s</translation>
    </message>
    <message>
        <source>1.0秒</source>
        <translation>1.0 s</translation>
    </message>
    <message>
        <source>1.5秒</source>
        <translation>1.5 s</translation>
    </message>
    <message>
        <source>2.0秒</source>
        <translation>2.0 s</translation>
    </message>
    <message>
        <source>2.5秒</source>
        <translation>2.5 s</translation>
    </message>
    <message>
        <source>3.0秒</source>
        <translation>3.0 s</translation>
    </message>
    <message>
        <source>3.5秒</source>
        <translation>3.5 s</translation>
    </message>
    <message>
        <source>4.0秒</source>
        <translation>4.0 s</translation>
    </message>
    <message>
        <source>4.5秒</source>
        <translation>4.5 s</translation>
    </message>
    <message>
        <source>5.0秒</source>
        <translation>5.0 s</translation>
    </message>
    <message>
        <source>10.0秒</source>
        <translation>10.0 s</translation>
    </message>
    <message>
        <source>15.0秒</source>
        <translation>15.0 s</translation>
    </message>
    <message>
        <source>20.0秒</source>
        <translation>20.0 s</translation>
    </message>
    <message>
        <source>25.0秒</source>
        <translation>25.0 s</translation>
    </message>
    <message>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>接收频率MHz</source>
        <translation>RX MHz</translation>
    </message>
    <message>
        <source>发射频率MHz</source>
        <translation>TX MHz</translation>
    </message>
    <message>
        <source>接收亚音</source>
        <translation>RX tone</translation>
    </message>
    <message>
        <source>发射亚音</source>
        <translation>TX tone</translation>
    </message>
    <message>
        <source>繁忙锁定</source>
        <translation>Busy lock</translation>
    </message>
    <message>
        <source>尾音去除</source>
        <translation>Tail elimination</translation>
    </message>
    <message>
        <source>扫描信道设置错误 !</source>
        <translation>The scan channel settings are invalid!</translation>
    </message>
    <message>
        <source>未连接对讲机!</source>
        <translation>No radio connected!</translation>
    </message>
    <message>
        <source>连接错误,请重试!</source>
        <translation>Connection error, please try again!</translation>
    </message>
    <message>
        <source>正在读频...</source>
        <translation>Reading the radio...</translation>
    </message>
    <message>
        <source>正在写频...</source>
        <translation>Writing the radio...</translation>
    </message>
    <message>
        <source>机型：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>频段：</source>
        <translation>Band:</translation>
    </message>
    <message>
        <source>噪 音 级 数：</source>
        <translation>Squelch level:</translation>
    </message>
    <message>
        <source>发射限时TOT:</source>
        <translation>TX time-out (TOT):</translation>
    </message>
    <message>
        <source>扫描方式 ：</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>停留时间：</source>
        <translation>Dwell time:</translation>
    </message>
    <message>
        <source>恢复信道：</source>
        <translation>Revert channel:</translation>
    </message>
    <message>
        <source>回扫时间：</source>
        <translation>Resume time:</translation>
    </message>
    <message>
        <source>优先扫描信道：</source>
        <translation>Priority channel:</translation>
    </message>
    <message>
        <source>接收亚音：</source>
        <translation>RX tone:</translation>
    </message>
    <message>
        <source>频率MHz：</source>
        <translation>Frequency MHz:</translation>
    </message>
    <message>
        <source>发射亚音：</source>
        <translation>TX tone:</translation>
    </message>
    <message>
        <source>Monitor Key：</source>
        <translation>Monitor key:</translation>
    </message>
    <message>
        <source>段宽：</source>
        <translation>Bandwidth:</translation>
    </message>
    <message>
        <source>机型选择</source>
        <translation>Model selection</translation>
    </message>
    <message>
        <source>功能设置</source>
        <translation>Functions</translation>
    </message>
    <message>
        <source>扫描设置</source>
        <translation>Scan settings</translation>
    </message>
    <message>
        <source>信道编辑</source>
        <translation>Channel edit</translation>
    </message>
    <message>
        <source>接受</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Transmit</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>系统信息</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>请确认</source>
        <translation>Please confirm</translation>
    </message>
    <message>
        <source>改变对讲机的频段将失去目前所有信道设置数据!</source>
        <translation>Changing the radio&apos;s band discards all the channel settings you have now!</translation>
    </message>
    <message>
        <source>关闭信道扫描后，信道扫描数据将丢失？</source>
        <translation>Turning channel scan off discards the scan list. Go on?</translation>
    </message>
    <message>
        <source>请注意，接受频率值不在频段内？</source>
        <translation>Please note: the receive frequency is outside the band.</translation>
    </message>
    <message>
        <source>请注意，发射频率值不在频段内？</source>
        <translation>Please note: the transmit frequency is outside the band.</translation>
    </message>
    <message>
        <source>请注意，接受频率值不能为零？</source>
        <translation>Please note: the receive frequency cannot be zero.</translation>
    </message>
    <message>
        <source>信道参数</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>测试信道参数</source>
        <translation>Test channels</translation>
    </message>
    <message>
        <source>写入</source>
        <translation>wrote</translation>
    </message>
    <message>
        <source>读回</source>
        <translation>read back</translation>
    </message>
    <message>
        <source>块 0x%1</source>
        <translation>Block 0x%1</translation>
    </message>
    <message>
        <source>%1 字节 0x%2</source>
        <translation>%1 byte 0x%2</translation>
    </message>
    <message>
        <source>%1 字节 0x%2–0x%3</source>
        <translation>%1 bytes 0x%2–0x%3</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>对讲机文件(*.zml)</source>
        <translation>Radio files (*.zml)</translation>
    </message>
    <message>
        <source>对讲机文件打开失败!</source>
        <translation>The radio file could not be opened!</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>不是对讲机配置文件（第 %1 行）</source>
        <translation>not a radio configuration (line %1)</translation>
    </message>
    <message>
        <source>文件保存失败!</source>
        <translation>The file could not be saved!</translation>
    </message>
    <message>
        <source>连接错误,请退出!</source>
        <translation>Connection error, please close this window!</translation>
    </message>
    <message>
        <source>连接错误，请退出!</source>
        <translation>Connection error, please close this window!</translation>
    </message>
    <message>
        <source>连接错误!</source>
        <translation>Connection error!</translation>
    </message>
    <message>
        <source>调整频率</source>
        <translation>Adjust frequency</translation>
    </message>
    <message>
        <source>请调整VR2使发射频率误差在+/-100HZ</source>
        <translation>Adjust VR2 until the transmit frequency is within +/-100 Hz</translation>
    </message>
    <message>
        <source>按回车键进入调整功率</source>
        <translation>Press Enter to go on to the power adjustment</translation>
    </message>
    <message>
        <source>调整功率</source>
        <translation>Adjust power</translation>
    </message>
    <message>
        <source>调整功率(按左箭头按键减小,按右箭头按键增大)</source>
        <translation>Adjust power (Left arrow lowers, Right arrow raises)</translation>
    </message>
    <message>
        <source>按回车键进入调整电池</source>
        <translation>Press Enter to go on to the battery adjustment</translation>
    </message>
    <message>
        <source>调整电池</source>
        <translation>Adjust battery</translation>
    </message>
    <message>
        <source>调整电池(按左箭头按键减小,按右箭头按键增大)</source>
        <translation>Adjust battery (Left arrow lowers, Right arrow raises)</translation>
    </message>
    <message>
        <source>按回车键进入调整SQL</source>
        <translation>Press Enter to go on to the squelch adjustment</translation>
    </message>
    <message>
        <source>调整SQL</source>
        <translation>Adjust squelch</translation>
    </message>
    <message>
        <source>调整SQL(按左箭头按键减小,按右箭头按键增大)</source>
        <translation>Adjust squelch (Left arrow lowers, Right arrow raises)</translation>
    </message>
    <message>
        <source>按回车键保存数据</source>
        <translation>Press Enter to store the values</translation>
    </message>
    <message>
        <source>无效的密码，请重试!</source>
        <translation>Invalid password, please try again!</translation>
    </message>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>噪音级数：</source>
        <translation>Squelch level:</translation>
    </message>
    <message>
        <source>发射限时TOT：</source>
        <translation>TX time-out (TOT):</translation>
    </message>
    <message>
        <source>省电功能：</source>
        <translation>Battery save:</translation>
    </message>
    <message>
        <source>Beep标志：</source>
        <translation>Beep:</translation>
    </message>
    <message>
        <source>信道扫描：</source>
        <translation>Channel scan:</translation>
    </message>
    <message>
        <source>选扫描信道：</source>
        <translation>Scan list:</translation>
    </message>
    <message>
        <source>优先扫描：</source>
        <translation>Priority scan:</translation>
    </message>
    <message>
        <source>扫描方式：</source>
        <translation>Scan mode:</translation>
    </message>
    <message>
        <source>FIX：</source>
        <translation>FIX:</translation>
    </message>
    <message>
        <source>对讲机中现在只有写入了一部分的配置，请重新写频。</source>
        <translation>The radio now holds a partly written configuration: write it again.</translation>
    </message>
    <message>
        <source>信道扫描已勾选，但“选扫描信道”中一个信道也没有勾选。</source>
        <translation>Channel scan is ticked, but no channel is ticked in the scan list.</translation>
    </message>
    <message>
        <source>优先扫描已勾选，但优先扫描信道是 OFF。</source>
        <translation>Priority scan is ticked, but the priority channel is OFF.</translation>
    </message>
    <message>
        <source>优先扫描还勾选着（信道扫描关闭时它是灰的）：勾选信道扫描会取消它，然后可以再关闭信道扫描。</source>
        <translation>Priority scan is still ticked (greyed while channel scan is off): ticking channel scan unticks it; channel scan can then be turned off again.</translation>
    </message>
    <message>
        <source>优先扫描还勾选着，写频会因此被拒绝（扫描信道设置错误）。勾选信道扫描会取消它。</source>
        <translation>Priority scan is still ticked, so a write is refused (scan channel settings invalid). Ticking channel scan unticks it.</translation>
    </message>
    <message>
        <source>这些值对讲机存不下，没有写频：</source>
        <translation>The radio cannot hold these values; nothing was written:</translation>
    </message>
    <message>
        <source>要写入</source>
        <translation>to write</translation>
    </message>
    <message>
        <source>对讲机存为</source>
        <translation>the radio would hold</translation>
    </message>
    <message>
        <source>要写入的配置中没有任何信道：写频后对讲机中的所有信道都会被清空。确定要写频吗？</source>
        <translation>The configuration to be written holds no channel: writing it empties every channel of the radio. Write it?</translation>
    </message>
    <message>
        <source>“%1”不能照原样放进这个输入框，没有粘贴。</source>
        <translation>“%1” cannot go into this entry as it is; nothing was pasted.</translation>
    </message>
    <message>
        <source>文件不存在</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>文件夹不存在</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>文件是只读的</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>磁盘是只读的</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>磁盘已满</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>文件超过系统允许的大小</source>
        <translation>the file is larger than the system allows</translation>
    </message>
    <message>
        <source>是符号链接，不会跟随</source>
        <translation>it is a symbolic link, which is not followed</translation>
    </message>
    <message>
        <source>是文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>文件太大</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>文件已存在</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>读写错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>设置文件夹无法使用</source>
        <translation>The settings folder cannot be used</translation>
    </message>
    <message>
        <source>不是信道表：标题行必须有 Location 和 Frequency 两列，每列名只出现一次</source>
        <translation>not a channel plan: the header line must name the columns Location and Frequency, each name once</translation>
    </message>
    <message>
        <source>Mode %1 与第 %2 行的 %3 不同：带宽是整机的设置，各行必须相同</source>
        <translation>Mode %1 differs from %3 on line %2: the bandwidth is the whole radio's, the same on every row</translation>
    </message>
    <message>
        <source>Mode“%1”是对讲机没有的方式（只有 FM 和 NFM）</source>
        <translation>Mode &quot;%1&quot; is not one the radio has (only FM and NFM)</translation>
    </message>
    <message>
        <source>Skip“%1”不是 &quot;&quot;、S 或 P</source>
        <translation>Skip &quot;%1&quot; is not &quot;&quot;, S or P</translation>
    </message>
    <message>
        <source>CH%1 不能加入扫描（只有 CH01～CH%2 可以扫描），按 S 导入</source>
        <translation>CH%1 cannot be in the scan list (only CH01 to CH%2 can be scanned); taken as S</translation>
    </message>
    <message>
        <source>信道表有 %1 行，而工作信道只有 %2 个</source>
        <translation>the plan has %1 rows, the radio %2 working channels</translation>
    </message>
    <message>
        <source>信道表中有 Location 不在 1 到 %1 之间（有的信道表从 0 开始）。按文件中的顺序把各行导入 CH01、CH02……吗？</source>
        <translation>Some Locations of the plan are not 1 to %1 (some plans start at 0). Import the rows in file order into CH01, CH02, …?</translation>
    </message>
    <message>
        <source>本行有 %1 个字段，而第一行有 %2 个</source>
        <translation>%1 fields where the first line has %2</translation>
    </message>
    <message>
        <source>Location %1 已在第 %2 行</source>
        <translation>Location %1 is already on line %2</translation>
    </message>
    <message>
        <source>对讲机不能保存%1亚音 %2（会保存为 %3）</source>
        <translation>the radio cannot hold the %1 tone %2 (it would keep %3)</translation>
    </message>
    <message>
        <source>接收</source>
        <translation>receive</translation>
    </message>
    <message>
        <source>发射</source>
        <translation>transmit</translation>
    </message>
    <message>
        <source>%1“%2”不是以 MHz 为单位的频率</source>
        <translation>%1 &quot;%2&quot; is not a frequency in MHz</translation>
    </message>
    <message>
        <source>%1“%2”不是 1 或 0</source>
        <translation>%1 &quot;%2&quot; is not 1 or 0</translation>
    </message>
    <message>
        <source>Location“%1”不是工作信道（1 到 16）</source>
        <translation>Location &quot;%1&quot; is not a working channel (1 to 16)</translation>
    </message>
    <message>
        <source>Duplex“%1”不是 &quot;&quot;、+、-、split、off 之一</source>
        <translation>Duplex &quot;%1&quot; is not one of &quot;&quot;, +, -, split, off</translation>
    </message>
    <message>
        <source>Duplex %1 与 Offset %2 得不出发射频率</source>
        <translation>Duplex %1 with Offset %2 leaves no transmit frequency</translation>
    </message>
    <message>
        <source>%1“%2”不是以 Hz 为单位的亚音</source>
        <translation>%1 &quot;%2&quot; is not a tone in Hz</translation>
    </message>
    <message>
        <source>%1“%2”不是对讲机的 DCS 码</source>
        <translation>%1 &quot;%2&quot; is not one of the radio&apos;s DCS codes</translation>
    </message>
    <message>
        <source>DtcsPolarity“%1”不是 NN、NR、RN 或 RR</source>
        <translation>DtcsPolarity &quot;%1&quot; is not NN, NR, RN or RR</translation>
    </message>
    <message>
        <source>CrossMode“%1”不是 Tone-&gt;Tone、Tone-&gt;DTCS、DTCS-&gt;Tone、DTCS-&gt;DTCS、DTCS-&gt;、-&gt;DTCS、-&gt;Tone 之一</source>
        <translation>CrossMode &quot;%1&quot; is not one of Tone-&gt;Tone, Tone-&gt;DTCS, DTCS-&gt;Tone, DTCS-&gt;DTCS, DTCS-&gt;, -&gt;DTCS, -&gt;Tone</translation>
    </message>
    <message>
        <source>Tone“%1”不是 &quot;&quot;、Tone、TSQL、DTCS、Cross 之一</source>
        <translation>Tone &quot;%1&quot; is not one of &quot;&quot;, Tone, TSQL, DTCS, Cross</translation>
    </message>
    <message>
        <source>引号中的字段没有结束</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <source>结束的引号后面还有文字</source>
        <translation>text follows a closing quote</translation>
    </message>
    <message>
        <source>没有使用 %1 的权限：请把用户加入 %2 组（终端命令：sudo usermod -aG %2 $USER），然后注销并重新登录。</source>
        <translation>No permission to use %1: add your user to the group %2 (in a terminal: sudo usermod -aG %2 $USER), then log out and back in.</translation>
    </message>
    <message>
        <source>%1 正被其他程序占用</source>
        <translation>%1: the port is in use by another program</translation>
    </message>
    <message>
        <source>%1 正被其他程序占用：%2</source>
        <translation>%1 is busy, held by another program: %2</translation>
    </message>
    <message>
        <source>无法得知是哪个程序</source>
        <translation>which one cannot be told</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>可以使用</source>
        <translation>Ready to use</translation>
    </message>
    <message>
        <source>找不到 %1：编程线没有插上？</source>
        <translation>%1 is missing: is the cable unplugged?</translation>
    </message>
    <message>
        <source>本程序正在使用，可以读写频</source>
        <translation>In use by this program, ready to read and write</translation>
    </message>
    <message>
        <source>无法打开 %1：%2</source>
        <translation>Cannot open %1: %2</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>USB 厂商:产品</source>
        <translation>USB vendor:product</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>校验发现 %1 处不同</source>
        <translation>verify: %1 differences</translation>
    </message>
    <message>
        <source>写频完成，校验通过</source>
        <translation>written and verified</translation>
    </message>
    <message>
        <source>读频完成</source>
        <translation>read</translation>
    </message>
    <message>
        <source>写频完成</source>
        <translation>written</translation>
    </message>
    <message>
        <source>读频时对讲机中有些代码无法识别，要写入的配置中这些项不是对讲机中的值：</source>
        <translation>The read met codes it could not decode; in the configuration to be written these items are not what the radio held:</translation>
    </message>
    <message>
        <source>确定要把这些值写入对讲机吗？</source>
        <translation>Write these values into the radio all the same?</translation>
    </message>
    <message>
        <source>对讲机中有些代码本软件无法识别，下面这些项显示的不是对讲机中的值：</source>
        <translation>The radio holds codes this program cannot decode; these items do not show what the radio holds:</translation>
    </message>
    <message>
        <source>对讲机的原始数据保存在：%1</source>
        <translation>The radio&apos;s raw memory is kept in: %1</translation>
    </message>
    <message>
        <source>%1 接收/发射频率</source>
        <translation>%1 receive/transmit frequency</translation>
    </message>
    <message>
        <source>%1 亚音、繁忙锁定与尾音消除</source>
        <translation>%1 tones, busy lock and tail elimination</translation>
    </message>
    <message>
        <source>扫描信道列表</source>
        <translation>scan channel list</translation>
    </message>
    <message>
        <source>对讲机拒绝了这些块（回答 0x15），其中的配置可能没有写入：</source>
        <translation>The radio refused these blocks (answered 0x15); what they hold may not have been written:</translation>
    </message>
    <message>
        <source>对讲机拒绝了这些不带配置的块（回答 0x15）：</source>
        <translation>The radio refused these blocks, which hold no configuration (answered 0x15):</translation>
    </message>
    <message>
        <source>它们可能是对讲机保护的区域；写入的配置不受影响。</source>
        <translation>They may be areas the radio protects; the configuration written is not affected.</translation>
    </message>
    <message>
        <source>写频已完成，但写频后校验没有读完。</source>
        <translation>The write completed, but the read-back to verify it broke off.</translation>
    </message>
    <message>
        <source>属于其他用户，且其他人也可以修改，不会使用</source>
        <translation>belongs to another user and others may change it: not used</translation>
    </message>
    <message>
        <source>没有用户文件夹：环境变量 HOME 没有设置</source>
        <translation>no folder of the user's: the environment variable HOME is not set</translation>
    </message>
    <message>
        <source>没有用户文件夹：环境变量 HOME（“%1”）不是绝对路径</source>
        <translation>no folder of the user's: the environment variable HOME (&quot;%1&quot;) is not an absolute path</translation>
    </message>
    <message>
        <source>不是串口：%1（控制台、终端或其他设备）</source>
        <translation>not a serial port: %1 (the console, a terminal or another kind of device)</translation>
    </message>
    <message>
        <source>%1 %2“%3”无法识别，导出为 OFF</source>
        <translation>%1 %2 &quot;%3&quot; cannot be read as a tone; exported as OFF</translation>
    </message>
</context>
<context>
    <name>zq::app::AboutDialog</name>
    <message>
        <source>关于ZQ-572对讲机编程软件</source>
        <translation>About the ZQ-572 programming software</translation>
    </message>
    <message>
        <source>ZQ-572对讲机编程软件</source>
        <translation>ZQ-572 radio programming software</translation>
    </message>
    <message>
        <source>版本: 1.2</source>
        <translation>Version: 1.2</translation>
    </message>
    <message>
        <source>发布日期:  2005 . 6</source>
        <translation>Released: June 2005</translation>
    </message>
    <message>
        <source>本软件为自由软件，不提供任何担保。</source>
        <translation>This is free software, with no warranty of any kind.</translation>
    </message>
    <message>
        <source>ZQ572 编程软件项目组</source>
        <translation>The ZQ572 programming software team</translation>
    </message>
    <message>
        <source>项目主页：zq572.example.org</source>
        <translation>Project home: zq572.example.org</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zq::app::CalibrationDialog</name>
    <message>
        <source>测试模式</source>
        <translation>Test mode</translation>
    </message>
    <message>
        <source>调整选项</source>
        <translation>Adjustments</translation>
    </message>
</context>
<context>
    <name>zq::app::FleetWriteDialog</name>
    <message>
        <source>批量写频</source>
        <translation>Write several radios</translation>
    </message>
    <message>
        <source>勾选要写频的端口，每个端口接一台对讲机；所有勾选的对讲机同时写入当前的配置。</source>
        <translation>Tick the ports to write, one radio on each port: every ticked radio is written with the current configuration at the same time.</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>描述</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>制造商</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>进度</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>其他端口:</source>
        <translation>Other port:</translation>
    </message>
    <message>
        <source>添加端口</source>
        <translation>Add port</translation>
    </message>
    <message>
        <source>写频后校验：开</source>
        <translation>Verify after write: on</translation>
    </message>
    <message>
        <source>写频后校验：关</source>
        <translation>Verify after write: off</translation>
    </message>
    <message>
        <source>开始写频</source>
        <translation>Start writing</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>zq::app::HelpWindow</name>
    <message>
        <source>找不到帮助页面</source>
        <translation>Help page not found</translation>
    </message>
    <message>
        <source>找不到帮助页面：</source>
        <translation>Help page not found: </translation>
    </message>
    <message>
        <source>帮助页面应放在程序所在文件夹下的 help 文件夹中。请重新安装本程序，或把 help 文件夹复制到程序旁边。</source>
        <translation>The help pages belong in a folder named help beside the program. Please reinstall the program, or copy the help folder next to it.</translation>
    </message>
    <message>
        <source>概述</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Reading a radio</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Writing a radio</translation>
    </message>
    <message>
        <source>信道编辑</source>
        <translation>Editing channels</translation>
    </message>
    <message>
        <source>功能与扫描设置</source>
        <translation>Functions and scan settings</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>调试模式</source>
        <translation>Service mode</translation>
    </message>
    <message>
        <source>连接与端口</source>
        <translation>Cable and ports</translation>
    </message>
    <message>
        <source>消息</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>命令行工具 zq572ctl</source>
        <translation>The command-line tool zq572ctl</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>帮助 - %1</source>
        <translation>Help - %1</translation>
    </message>
</context>
<context>
    <name>zq::app::LoginDialog</name>
    <message>
        <source>登录</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>用户名称(&amp;U):</source>
        <translation>&amp;User name:</translation>
    </message>
    <message>
        <source>密码(&amp;P):</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>服务登录文件已损坏，所有登录都被拒绝：
%1
请用 zq572ctl service-password 重新设置密码。</source>
        <translation>The service login file is damaged; every login is refused:
%1
Set a new password with zq572ctl service-password.</translation>
    </message>
</context>
<context>
    <name>zq::app::MainWindow</name>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>读频</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>写频</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>岚拓对讲机ZQ572编程</source>
        <translation>ZQ572 Radio Programming</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>保存(&amp;S)...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>另存(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>读频(&amp;R)</source>
        <translation>&amp;Read from radio</translation>
    </message>
    <message>
        <source>写频(&amp;W)</source>
        <translation>&amp;Write to radio</translation>
    </message>
    <message>
        <source>调试(&amp;F)...</source>
        <translation>Service &amp;mode...</translation>
    </message>
    <message>
        <source>通讯端口(&amp;V)</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>端口设置...</source>
        <translation>Port settings...</translation>
    </message>
    <message>
        <source>导入CSV...</source>
        <translation>Import CSV...</translation>
    </message>
    <message>
        <source>导出CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>打开历史记录文件夹</source>
        <translation>Open history folder</translation>
    </message>
    <message>
        <source>写频后校验</source>
        <translation>Verify after write</translation>
    </message>
    <message>
        <source>批量写频...</source>
        <translation>Write several radios...</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>帮助(&amp;H)....</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>关于(&amp;A)....</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>历史记录无法保存：%1</source>
        <translation>The history could not be saved: %1</translation>
    </message>
    <message>
        <source>写频后校验通过：对讲机中的数据与写入的一致。</source>
        <translation>Verified: the radio holds exactly what was written.</translation>
    </message>
    <message>
        <source>写频后校验发现对讲机中的数据与写入的不同：
%1</source>
        <translation>Verify found the radio holding something other than what was written:
%1</translation>
    </message>
    <message>
        <source>导入CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>已从 CSV 文件导入 %1 个信道。</source>
        <translation>Channels imported from the CSV file: %1.</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>CSV 文件没有导入，信道都没有改变：
%1</source>
        <translation>The CSV file was not imported, no channel has changed:
%1</translation>
    </message>
    <message>
        <source>导出CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV 文件无法保存：%1</source>
        <translation>The CSV file could not be saved: %1</translation>
    </message>
    <message>
        <source>端口设置无法保存：%1</source>
        <translation>The port settings could not be saved: %1</translation>
    </message>
    <message>
        <source>端口 %1 与另一个勾选的端口是同一个设备：每台对讲机需要自己的端口。</source>
        <translation>Port %1 is the same device as another ticked port: each radio needs a port of its own.</translation>
    </message>
    <message>
        <source>调试</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>设置无法保存：%1</source>
        <translation>The setting could not be saved: %1</translation>
    </message>
    <message>
        <source>无法打开文件管理器。历史记录文件夹是：
%1</source>
        <translation>No file manager could be started. The history folder is:
%1</translation>
    </message>
    <message>
        <source>PDF 文件无法保存：%1
%2</source>
        <translation>The PDF file cannot be saved: %1
%2</translation>
    </message>
    <message>
        <source>时间不明</source>
        <translation>at an unknown time</translation>
    </message>
    <message>
        <source>上次程序结束时，写频在 %1 被中断。</source>
        <translation>When the program last ended, a write to the radio was broken off (%1).</translation>
    </message>
    <message>
        <source>端口设置文件没有读取，使用默认设置：
%1</source>
        <translation>The port settings file was not read; the defaults apply:
%1</translation>
    </message>
    <message>
        <source>没有历史记录文件夹：%1</source>
        <translation>There is no history folder: %1</translation>
    </message>
</context>
<context>
    <name>zq::app::PortSettingsDialog</name>
    <message>
        <source>找编程线</source>
        <translation>Find the cable</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>系统中的串口：</source>
        <translation>Serial ports on this system:</translation>
    </message>
    <message>
        <source>找编程线...</source>
        <translation>Find the cable...</translation>
    </message>
    <message>
        <source>不知道编程线是哪个串口？点“找编程线...”，按提示拔下再插上编程线。</source>
        <translation>Not sure which port is the programming cable? Click “Find the cable...”, then unplug and replug the cable when asked.</translation>
    </message>
    <message>
        <source>COM 端口对应的设备</source>
        <translation>The device behind each COM port</translation>
    </message>
    <message>
        <source>检查</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 ← 编程线</source>
        <translation>%1 ← cable</translation>
    </message>
    <message>
        <source>请拔下编程线，然后点“确定”。</source>
        <translation>Unplug the programming cable, then click “OK”.</translation>
    </message>
    <message>
        <source>请插上编程线，等两三秒后点“确定”。</source>
        <translation>Plug the programming cable in, wait two or three seconds, then click “OK”.</translation>
    </message>
    <message>
        <source>没有发现新插入的串口：请检查编程线是否插好，或换一个 USB 口再试。</source>
        <translation>No serial port appeared: check that the cable is plugged in firmly, or try another USB socket.</translation>
    </message>
    <message>
        <source>发现 %1 个新插入的串口：%2。请为 COM 端口选择其中一个。</source>
        <translation>%1 serial ports appeared: %2. Choose one of them for the COM port.</translation>
    </message>
    <message>
        <source>找到编程线：%1，已选作 COM%2。点“确定”保存。</source>
        <translation>Cable found: %1, now chosen for COM%2. Click “OK” to save.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>zq::app::SplashWindow</name>
    <message>
        <source>ZQ572编程软件</source>
        <translation>ZQ572 Programming Software</translation>
    </message>
    <message>
        <source>版本：1.2</source>
        <translation>Version: 1.2</translation>
    </message>
    <message>
        <source>ZQ572 编程软件项目组</source>
        <translation>The ZQ572 programming software team</translation>
    </message>
    <message>
        <source>本软件为自由软件，不提供任何担保。</source>
        <translation>This is free software, with no warranty of any kind.</translation>
    </message>
    <message>
        <source>校准数据请由专业维修人员调整。</source>
        <translation>Calibration data is for qualified service staff only.</translation>
    </message>
</context>
<context>
    <name>zq::app::UnsavedEdits</name>
    <message>
        <source>属于另一个用户，或者其他用户可以修改</source>
        <translation>it belongs to another user, or others may change it</translation>
    </message>
    <message>
        <source>上次未保存的修改没有恢复：%1
%2</source>
        <translation>The changes not saved last time were not restored: %1
%2</translation>
    </message>
    <message>
        <source>这个文件已改名为：%1</source>
        <translation>The file was renamed to: %1</translation>
    </message>
    <message>
        <source>上次未保存的修改已经保留下来。要恢复这些修改吗？
选择“取消”将放弃这些修改。</source>
        <translation>Changes that were not saved when the program last ended have been kept. Restore them?
Cancel discards them.</translation>
    </message>
    <message>
        <source>未保存的修改无法保留：%1
%2
要把这些修改另存为别的文件吗？</source>
        <translation>The changes not saved cannot be kept: %1
%2
Save them as another file?</translation>
    </message>
    <message>
        <source>不保留这些修改就关闭吗？
选择“取消”回到窗口。</source>
        <translation>Close without keeping these changes?
Cancel returns to the window.</translation>
    </message>
</context>
</TS>
